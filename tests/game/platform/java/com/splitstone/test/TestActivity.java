package com.splitstone.test;

import com.splitstone.engine.SplitstonePlayer;
import com.splitstone.game.PhotoRequests;
import com.splitstone.game.SplitstoneHost;

import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * The activity of the desktop tests. It answers every host method the way a device would,
 * writes down what it got (describing each value with its Java class), and sends its
 * messages back from threads of its own, as an advertisement network does.
 */
public final class TestActivity implements SplitstoneHost {
    private final List<String> calls = Collections.synchronizedList(new ArrayList<>());
    private final List<String> posts = Collections.synchronizedList(new ArrayList<>());
    private final List<String> events = Collections.synchronizedList(new ArrayList<>());
    private final List<Thread> threads = Collections.synchronizedList(new ArrayList<>());
    private Object lastPosted;
    /** When set, photo requests wait in the device's request desk until photoResult answers them. */
    private volatile PhotoRequests photoDesk;

    /** Puts a fresh test activity where the game looks for the activity. */
    public static void install() {
        SplitstonePlayer.currentActivity = new TestActivity();
    }

    public void reset() {
        joinThreads();
        calls.clear();
        posts.clear();
        events.clear();
        lastPosted = null;
        photoDesk = null;
    }

    /** From now on photos are asked and answered the way the device's activity does it. */
    public void holdPhotos() {
        photoDesk = new PhotoRequests(SplitstonePlayer::sendMessage);
    }

    /** The request code of the photo request still open, or -1. */
    public int pendingPhotoCode() {
        PhotoRequests.Request r = photoDesk.pending();
        return r == null ? -1 : r.code;
    }

    /** An activity result for {@code code}, from a thread of its own as the UI thread would. */
    public void photoResultFromThread(int code, String message) {
        PhotoRequests desk = photoDesk;
        Thread t = new Thread(() -> {
            PhotoRequests.Request r = desk.take(code);
            if (r != null) desk.answer(r, message);
        }, "test ui");
        threads.add(t);
        t.start();
    }

    // ---- host methods ------------------------------------------------------------------------

    @Override public void loadRewardAd(String placement) { calls.add("loadRewardAd " + placement); }

    @Override
    public void showRewardAd(String placement) {
        calls.add("showRewardAd " + placement);
        sendFromThread("NativePlantformCallHelper", "OnRewardWatchFinished", "test," + placement);
        sendFromThread("NativePlantformCallHelper", "OnRewardAdClosed", "test," + placement);
    }

    @Override
    public boolean isRewaredAdLoaded(String placement) {
        calls.add("isRewaredAdLoaded " + placement);
        return placement.equals("REWARD_REVIVAL");
    }

    @Override public void loadInstitialAd(String placement) { calls.add("loadInstitialAd " + placement); }

    @Override
    public void showInstitialAd(String placement) {
        calls.add("showInstitialAd " + placement);
        sendFromThread("NativePlantformCallHelper", "OnInstitialAdClosed", "test," + placement);
    }

    @Override
    public boolean isInstitialAdLoaded(String placement) {
        calls.add("isInstitialAdLoaded " + placement);
        return placement.equals("INSTITIAL_WIN");
    }

    @Override public void loadNativeAd(String placement) { calls.add("loadNativeAd " + placement); }
    @Override public void showNativeAd(String placement) { calls.add("showNativeAd " + placement); }

    @Override
    public void Vibrating(int code) {
        calls.add("Vibrating " + code);
        if (code == 99) throw new IllegalStateException("vibrator broke");
    }

    @Override
    public int getNetWorkStateType(String unused) {
        calls.add("getNetWorkStateType [" + unused + "]");
        return 2;
    }

    @Override
    public String getString(String key) {
        calls.add("getString " + key);
        if (key.equals("boom")) throw new IllegalArgumentException("no such key");
        if (key.equals("absent")) return null;
        return "远程 " + key + " \ud83c\udfaf";
    }

    @Override
    public String OpenCamera(String objectName, String fileName) {
        calls.add("OpenCamera " + objectName + " " + fileName);
        PhotoRequests desk = photoDesk;
        if (desk != null) {
            desk.open(objectName, fileName, true);
            return "camera";
        }
        sendFromThread(objectName, "onImagePath", fileName);
        return "camera";
    }

    @Override
    public String OpenGallery(String objectName, String fileName) {
        calls.add("OpenGallery " + objectName + " " + fileName);
        PhotoRequests desk = photoDesk;
        if (desk != null) {
            desk.open(objectName, fileName, false);
            return "gallery";
        }
        sendFromThread(objectName, "onImagePath", "Fail: nothing picked");
        return "gallery";
    }

    @Override
    public void onAnalyticsEvent(String eventName, HashMap<String, Object> properties) {
        events.add(eventName + " " + describe(properties));
    }

    // ---- what the conversion tests post to ---------------------------------------------------

    /** Any converted value. */
    public void record(Object value) {
        lastPosted = value;
        posts.add(describe(value));
    }

    /** A post without a value. */
    public void recordNothing() {
        posts.add("nothing");
    }

    public boolean lastPostedIs(Object value) {
        return lastPosted == value;
    }

    // ---- messages back -------------------------------------------------------------------------

    public void sendFromThread(String objectName, String methodName, String message) {
        Thread t = new Thread(() -> SplitstonePlayer.sendMessage(objectName, methodName, message), "test host");
        threads.add(t);
        t.start();
    }

    /** A message with a text of {@code length} characters. */
    public void sendLongFromThread(String objectName, String methodName, int length) {
        sendFromThread(objectName, methodName, "x,".repeat(length / 2));
    }

    public void joinThreads() {
        for (Thread t : new ArrayList<>(threads)) {
            try {
                t.join();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
        threads.clear();
    }

    public String takeCalls() { return take(calls); }
    public String takePosts() { return take(posts); }
    public String takeEvents() { return take(events); }

    private static String take(List<String> list) {
        synchronized (list) {
            String out = String.join("\n", list);
            list.clear();
            return out;
        }
    }

    /** A value with its class: "Integer:7", "HashMap{a=String:b}" (keys sorted), "ArrayList[...]". */
    public static String describe(Object value) {
        if (value == null) return "null";
        if (value instanceof Map) {
            TreeMap<String, String> sorted = new TreeMap<>();
            for (Map.Entry<?, ?> e : ((Map<?, ?>) value).entrySet()) sorted.put(describe(e.getKey()), describe(e.getValue()));
            StringBuilder out = new StringBuilder(value.getClass().getSimpleName()).append('{');
            String sep = "";
            for (Map.Entry<String, String> e : sorted.entrySet()) {
                out.append(sep).append(e.getKey()).append('=').append(e.getValue());
                sep = ", ";
            }
            return out.append('}').toString();
        }
        if (value instanceof List) {
            StringBuilder out = new StringBuilder(value.getClass().getSimpleName()).append('[');
            String sep = "";
            for (Object item : (List<?>) value) {
                out.append(sep).append(describe(item));
                sep = ", ";
            }
            return out.append(']').toString();
        }
        return value.getClass().getSimpleName() + ":" + value;
    }
}
