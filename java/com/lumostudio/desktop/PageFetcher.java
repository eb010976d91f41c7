package com.lumostudio.desktop;

import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;
import java.time.Duration;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/** Fetches a page as text, as the phone's Java part does for the native-ad client. */
public final class PageFetcher {
    private static final HttpClient client = HttpClient.newBuilder()
            .version(HttpClient.Version.HTTP_1_1)
            .connectTimeout(Duration.ofSeconds(10))
            .followRedirects(HttpClient.Redirect.NORMAL)
            .build();

    private PageFetcher() {}

    /**
     * The body of a successful answer; empty text for anything else. The whole fetch, body included, ends
     * within the stand-in setting "fetchTimeoutSeconds" (30 s): a request's own time-out covers only the
     * wait for the headers, so a body that trickles would hold the caller for ever.
     */
    public static String fetch(String url) {
        long seconds = Math.max(1, DesktopState.getInt("fetchTimeoutSeconds", 30));
        CompletableFuture<HttpResponse<String>> answer = null;
        try {
            HttpRequest request =
                    HttpRequest.newBuilder(URI.create(url)).timeout(Duration.ofSeconds(seconds)).GET().build();
            answer = client.sendAsync(request, HttpResponse.BodyHandlers.ofString(StandardCharsets.UTF_8));
            HttpResponse<String> response = answer.get(seconds, TimeUnit.SECONDS);
            if (response.statusCode() / 100 != 2) return "";
            return response.body();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return "";
        } catch (Exception e) {
            return "";
        } finally {
            // Closes the connection of a fetch that ran out of time.
            if (answer != null) answer.cancel(true);
        }
    }
}
