package com.lumostudio.desktop;

import java.io.ByteArrayOutputStream;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.time.Duration;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionStage;
import java.util.concurrent.Flow;
import java.util.concurrent.TimeUnit;

/** Fetches a page as text, as the phone's Java part does for the native-ad client. */
public final class PageFetcher {
    /**
     * The most a page may hold. An ad answer is a few KB; the engine's own transfers stop at the same 8 MB,
     * so the fetch refuses nothing that the load's file task would take.
     */
    static final int MAX_BYTES = 8 << 20;

    private static final HttpClient client = HttpClient.newBuilder()
            .version(HttpClient.Version.HTTP_1_1)
            .connectTimeout(Duration.ofSeconds(10))
            .followRedirects(HttpClient.Redirect.NORMAL)
            .build();

    private PageFetcher() {}

    /** A successful answer's body up to MAX_BYTES; past it, or for another answer, empty text at once. */
    private static final class CappedBody implements HttpResponse.BodySubscriber<String> {
        private final CompletableFuture<String> text = new CompletableFuture<>();
        private final ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        private final boolean wanted;
        private Flow.Subscription subscription;
        private boolean ended;

        CappedBody(boolean wanted) {
            this.wanted = wanted;
        }

        @Override
        public CompletionStage<String> getBody() {
            return text;
        }

        @Override
        public void onSubscribe(Flow.Subscription given) {
            boolean read;
            synchronized (this) {
                subscription = given;
                read = wanted && !ended;
            }
            if (read) given.request(Long.MAX_VALUE);
            else end();
        }

        @Override
        public void onNext(List<ByteBuffer> buffers) {
            if (text.isDone()) return;
            for (ByteBuffer buffer : buffers) {
                if (bytes.size() + buffer.remaining() > MAX_BYTES) {
                    end();
                    return;
                }
                byte[] chunk = new byte[buffer.remaining()];
                buffer.get(chunk);
                bytes.writeBytes(chunk);
            }
        }

        @Override
        public void onError(Throwable error) {
            text.complete("");
        }

        @Override
        public void onComplete() {
            text.complete(bytes.toString(StandardCharsets.UTF_8));
        }

        /** Drops the exchange (its connection closes) and answers empty text unless the body is complete. */
        void end() {
            Flow.Subscription current;
            synchronized (this) {
                ended = true;
                current = subscription;
            }
            if (current != null) current.cancel();
            text.complete("");
        }
    }

    /** The fetch's one body, made when the headers come; ending the fetch ends it, even one yet to come. */
    private static final class Exchange {
        private CappedBody body;
        private boolean over;

        synchronized CappedBody start(HttpResponse.ResponseInfo info) {
            boolean wanted = !over && info.statusCode() / 100 == 2
                    && info.headers().firstValueAsLong("content-length").orElse(0) <= MAX_BYTES;
            body = new CappedBody(wanted);
            return body;
        }

        synchronized void end() {
            over = true;
            if (body != null) body.end();
        }
    }

    /**
     * The body of a successful answer; empty text for anything else, a body over MAX_BYTES among them. The
     * whole fetch, body included, ends within the stand-in setting "fetchTimeoutSeconds" (30 s): a
     * request's own time-out covers only the wait for the headers, so a body that trickles would hold the
     * caller for ever. The caller waits for the answer with that time-out and drops the exchange after it;
     * the client's own body reader does not heed an interrupt.
     */
    public static String fetch(String url) {
        long seconds = Math.max(1, DesktopState.getInt("fetchTimeoutSeconds", 30));
        Exchange exchange = new Exchange();
        try {
            HttpRequest request = HttpRequest.newBuilder(URI.create(url))
                    .timeout(Duration.ofSeconds(seconds))
                    .GET()
                    .build();
            return client.sendAsync(request, exchange::start).get(seconds, TimeUnit.SECONDS).body();
        } catch (InterruptedException e) {
            // An interrupt from elsewhere is kept for the caller.
            Thread.currentThread().interrupt();
            return "";
        } catch (Exception e) {
            return "";
        } finally {
            exchange.end();
        }
    }
}
