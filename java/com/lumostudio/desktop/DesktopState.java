package com.lumostudio.desktop;

import java.nio.charset.StandardCharsets;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The desktop's answers in place of a phone's: settings by key, set by tests or taken from the system
 * property "pupiland.KEY" that the host passes when it creates the VM.
 */
public final class DesktopState {
    private static final Map<String, String> values = new ConcurrentHashMap<>();

    private DesktopState() {}

    public static String get(String key, String fallback) {
        String value = values.get(key);
        return value != null ? value : System.getProperty("pupiland." + key, fallback);
    }

    public static boolean getBoolean(String key, boolean fallback) {
        return Boolean.parseBoolean(get(key, Boolean.toString(fallback)));
    }

    public static int getInt(String key, int fallback) {
        try {
            return Integer.parseInt(get(key, Integer.toString(fallback)).trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public static float getFloat(String key, float fallback) {
        try {
            return Float.parseFloat(get(key, Float.toString(fallback)).trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    /** A null value forgets the key. */
    public static void set(String key, String value) {
        if (value == null) values.remove(key);
        else values.put(key, value);
    }

    public static void setBoolean(String key, boolean value) {
        set(key, Boolean.toString(value));
    }

    public static void setUtf8(String key, byte[] utf8) {
        set(key, utf8 == null ? null : new String(utf8, StandardCharsets.UTF_8));
    }

    public static byte[] getUtf8(String key) {
        return get(key, "").getBytes(StandardCharsets.UTF_8);
    }

    public static void reset() {
        values.clear();
    }
}
