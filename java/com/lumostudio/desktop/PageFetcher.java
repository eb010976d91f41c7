package com.lumostudio.desktop;

import java.io.InputStream;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;
import java.time.Duration;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/** Fetches a page as text, as the phone's Java part does for the native-ad client. */
public final class PageFetcher {
    private static final HttpClient client = HttpClient.newBuilder()
            .version(HttpClient.Version.HTTP_1_1)
            .connectTimeout(Duration.ofSeconds(10))
            .followRedirects(HttpClient.Redirect.NORMAL)
            .build();
    private static final ScheduledExecutorService deadlines =
            Executors.newSingleThreadScheduledExecutor(task -> {
                Thread thread = new Thread(task, "PageFetcher deadlines");
                thread.setDaemon(true);
                return thread;
            });

    /**
     * The most a page may hold. An ad answer is a few KB; the engine's own transfers stop at the same 8 MB,
     * so the fetch refuses nothing that the load's file task would take.
     */
    static final int MAX_BYTES = 8 << 20;

    private PageFetcher() {}

    /** Interrupts the fetching thread, which abandons the exchange, unless the fetch has ended. */
    private static final class Deadline implements Runnable {
        private final Thread fetching = Thread.currentThread();
        private boolean ended;
        private boolean fired;

        @Override
        public synchronized void run() {
            if (ended) return;
            fired = true;
            fetching.interrupt();
        }

        /** Called by the fetching thread; afterwards no interrupt of this deadline reaches it. */
        synchronized boolean end() {
            ended = true;
            if (fired) Thread.interrupted();
            return fired;
        }
    }

    /**
     * The body of a successful answer; empty text for anything else, a body over MAX_BYTES among them. The
     * whole fetch, body included, ends within the stand-in setting "fetchTimeoutSeconds" (30 s): a
     * request's own time-out covers only the wait for the headers, so a body that trickles would hold the
     * caller for ever. The body is read here, on the calling thread, so that the deadline's interrupt ends
     * it wherever it is and closing the stream drops the exchange.
     */
    public static String fetch(String url) {
        long seconds = Math.max(1, DesktopState.getInt("fetchTimeoutSeconds", 30));
        Deadline deadline = new Deadline();
        deadlines.schedule(deadline, seconds, TimeUnit.SECONDS);
        boolean interrupted = false;
        try {
            HttpRequest request = HttpRequest.newBuilder(URI.create(url))
                    .timeout(Duration.ofSeconds(seconds))
                    .GET()
                    .build();
            HttpResponse<InputStream> response =
                    client.send(request, HttpResponse.BodyHandlers.ofInputStream());
            try (InputStream body = response.body()) {
                if (response.statusCode() / 100 != 2) return "";
                if (response.headers().firstValueAsLong("content-length").orElse(0) > MAX_BYTES) return "";
                byte[] bytes = body.readNBytes(MAX_BYTES + 1);
                if (bytes.length > MAX_BYTES) return "";
                return new String(bytes, StandardCharsets.UTF_8);
            }
        } catch (InterruptedException e) {
            interrupted = true;
            return "";
        } catch (Exception e) {
            // The body stream turns the deadline's interrupt into an IOException and keeps the flag.
            interrupted = Thread.interrupted();
            return "";
        } finally {
            // An interrupt from elsewhere is kept for the caller.
            if (!deadline.end() && interrupted) Thread.currentThread().interrupt();
        }
    }
}
