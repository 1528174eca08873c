package com.splitstone.game;

/**
 * What the game asks of the activity it runs in. The native side calls these by name and
 * JNI signature, so a rename here must be made there too; the desktop tests compile this
 * interface and call every method through the same native code to keep the two in step.
 */
public interface SplitstoneHost extends SplitstoneAnalytics {
    void loadRewardAd(String placement);

    void showRewardAd(String placement);

    boolean isRewaredAdLoaded(String placement);

    void loadInstitialAd(String placement);

    void showInstitialAd(String placement);

    boolean isInstitialAdLoaded(String placement);

    void loadNativeAd(String placement);

    void showNativeAd(String placement);

    /** A stone size 0 to 3, or -2 for a hit on the car or vibration switched on. */
    void Vibrating(int code);

    /** 0 no network, 1 Wi-Fi, 2 3G, 3 2G; the argument is always empty. */
    int getNetWorkStateType(String unused);

    /** The remote configuration value of {@code key}, or "" when there is none. */
    String getString(String key);

    /**
     * Takes a photo and stores it as {@code fileName} in the app's files folder, then sends
     * "onImagePath" with the file name (or a text containing "Fail") to {@code objectName}.
     */
    String OpenCamera(String objectName, String fileName);

    /** Like {@link #OpenCamera}, with a picture the player picks from the gallery. */
    String OpenGallery(String objectName, String fileName);
}
