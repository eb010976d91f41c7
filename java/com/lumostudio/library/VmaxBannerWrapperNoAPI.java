package com.lumostudio.library;

/** Desktop stand-in: banner ads of one network; tests set and read its state. Every call is recorded in CallLog. */
public final class VmaxBannerWrapperNoAPI {
    private static final BannerStandIn BANNER = new BannerStandIn("VmaxBannerWrapperNoAPI");

    private VmaxBannerWrapperNoAPI() {}

    public static void showBanner() {
        BANNER.show();
    }

    public static void hideBanner() {
        BANNER.hide();
    }

    public static void changeBannerToTop() {
        BANNER.record("changeBannerToTop");
    }

    public static void changeBannerToBottom() {
        BANNER.record("changeBannerToBottom");
    }
}
