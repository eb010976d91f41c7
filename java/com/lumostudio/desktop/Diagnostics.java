package com.lumostudio.desktop;

/** What tests measure of the VM itself. */
public final class Diagnostics {
    private Diagnostics() {}

    /** Live threads of that name, native threads attached to the VM among them. */
    public static int liveThreadCount(String name) {
        int count = 0;
        for (Thread thread : Thread.getAllStackTraces().keySet())
            if (thread.getName().equals(name)) count++;
        return count;
    }
}
