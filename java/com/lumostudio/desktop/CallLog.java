package com.lumostudio.desktop;

import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.List;

/**
 * The latest calls of the stand-ins, in order, for tests to read back. A long run that nobody drains keeps
 * only the latest ones, so the heap does not fill with old calls.
 */
public final class CallLog {
    public static final int KEPT = 4096;
    private static final ArrayDeque<String[]> calls = new ArrayDeque<>();

    private CallLog() {}

    /**
     * Records a call as its class (JNI form), method and arguments as text. Throws when a test has asked
     * this method to throw (state "throw" = "class.method"), as a failing Java part would.
     */
    public static void record(String className, String method, Object... args) {
        String[] entry = new String[args.length + 2];
        entry[0] = className;
        entry[1] = method;
        for (int i = 0; i < args.length; i++) entry[i + 2] = String.valueOf(args[i]);
        synchronized (calls) {
            if (calls.size() == KEPT) calls.removeFirst();
            calls.addLast(entry);
        }
        if (DesktopState.get("throw", "").equals(className + "." + method))
            throw new IllegalStateException("stand-in " + method + " told to throw");
    }

    /** Takes the calls recorded so far, each text as UTF-8 bytes (so that no JNI text conversion is involved). */
    public static byte[][][] drainUtf8() {
        List<String[]> taken;
        synchronized (calls) {
            taken = new ArrayList<>(calls);
            calls.clear();
        }
        byte[][][] out = new byte[taken.size()][][];
        for (int i = 0; i < out.length; i++) {
            String[] entry = taken.get(i);
            out[i] = new byte[entry.length][];
            for (int k = 0; k < entry.length; k++) out[i][k] = entry[k].getBytes(StandardCharsets.UTF_8);
        }
        return out;
    }

    public static void clear() {
        synchronized (calls) {
            calls.clear();
        }
    }
}
