package com.splitstone.game;

import android.content.Context;
import android.content.Intent;
import android.graphics.Bitmap;
import android.graphics.BitmapFactory;
import android.net.ConnectivityManager;
import android.net.NetworkCapabilities;
import android.os.Build;
import android.os.Bundle;
import android.os.VibrationEffect;
import android.os.Vibrator;
import android.provider.MediaStore;
import android.util.Log;

import com.splitstone.engine.SplitstonePlayer;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.FileOutputStream;
import java.io.InputStream;
import java.util.HashMap;

/**
 * The Android activity the game runs in: SDL's activity for the window, input and audio,
 * plus the host methods the game calls. No advertisement network is linked into this build,
 * so every placement answers "not loaded" and the game hides its advertisement buttons, as
 * it does on the desktop; vibration, network state, camera and gallery are the device's own.
 */
public class SplitstoneActivity extends SDLActivity implements SplitstoneHost {
    private static final String TAG = "Splitstone";
    private static final int REQUEST_CAMERA = 7101;
    private static final int REQUEST_GALLERY = 7102;
    private static final int MAX_PHOTO_SIDE = 1024;

    private String photoObject;
    private String photoFile;

    @Override
    protected String[] getLibraries() {
        // The native game is libmain.so; SDL's own libraries load first.
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        SplitstonePlayer.currentActivity = this; // before SDL starts the native main
        super.onCreate(savedInstanceState);
    }

    // ---- advertisements: no network linked --------------------------------------------------

    @Override public void loadRewardAd(String placement) { Log.i(TAG, "loadRewardAd " + placement + ": no ad network"); }
    @Override public void showRewardAd(String placement) { Log.i(TAG, "showRewardAd " + placement + ": no ad network"); }
    @Override public boolean isRewaredAdLoaded(String placement) { return false; }
    @Override public void loadInstitialAd(String placement) { Log.i(TAG, "loadInstitialAd " + placement + ": no ad network"); }
    @Override public void showInstitialAd(String placement) { Log.i(TAG, "showInstitialAd " + placement + ": no ad network"); }
    @Override public boolean isInstitialAdLoaded(String placement) { return false; }
    @Override public void loadNativeAd(String placement) {}
    @Override public void showNativeAd(String placement) {}

    // ---- device services ---------------------------------------------------------------------

    @Override
    public void Vibrating(int code) {
        Vibrator vibrator = (Vibrator) getSystemService(Context.VIBRATOR_SERVICE);
        if (vibrator == null || !vibrator.hasVibrator()) return;
        long millis = code < 0 ? 60 : 15 + 10L * code; // bigger stones shake harder
        if (Build.VERSION.SDK_INT >= 26) {
            vibrator.vibrate(VibrationEffect.createOneShot(millis, VibrationEffect.DEFAULT_AMPLITUDE));
        } else {
            vibrator.vibrate(millis);
        }
    }

    @Override
    public int getNetWorkStateType(String unused) {
        ConnectivityManager cm = (ConnectivityManager) getSystemService(Context.CONNECTIVITY_SERVICE);
        if (cm == null || Build.VERSION.SDK_INT < 23) return 0;
        NetworkCapabilities caps = cm.getNetworkCapabilities(cm.getActiveNetwork());
        if (caps == null) return 0;
        if (caps.hasTransport(NetworkCapabilities.TRANSPORT_WIFI)) return 1;
        if (caps.hasTransport(NetworkCapabilities.TRANSPORT_CELLULAR)) return 2;
        return 0;
    }

    @Override
    public String getString(String key) {
        // No remote configuration service is linked; the game then uses its built-in tuning.
        return "";
    }

    @Override
    public void onAnalyticsEvent(String eventName, HashMap<String, Object> properties) {
        Log.i(TAG, "event " + eventName + " " + properties);
    }

    // ---- camera and gallery ------------------------------------------------------------------

    @Override
    public String OpenCamera(String objectName, String fileName) {
        return askForPhoto(objectName, fileName, new Intent(MediaStore.ACTION_IMAGE_CAPTURE), REQUEST_CAMERA);
    }

    @Override
    public String OpenGallery(String objectName, String fileName) {
        Intent pick = new Intent(Intent.ACTION_PICK, MediaStore.Images.Media.EXTERNAL_CONTENT_URI);
        return askForPhoto(objectName, fileName, pick, REQUEST_GALLERY);
    }

    private String askForPhoto(String objectName, String fileName, Intent intent, int request) {
        photoObject = objectName;
        photoFile = fileName;
        runOnUiThread(() -> {
            try {
                startActivityForResult(intent, request);
            } catch (RuntimeException e) {
                Log.w(TAG, "no app answers the photo request", e);
                SplitstonePlayer.sendMessage(photoObject, "onImagePath", "Fail: no camera or gallery app");
            }
        });
        return fileName;
    }

    @Override
    protected void onActivityResult(int request, int result, Intent data) {
        super.onActivityResult(request, result, data);
        if (request != REQUEST_CAMERA && request != REQUEST_GALLERY) return;
        if (photoObject == null) return;
        String answer = "Fail: cancelled";
        if (result == RESULT_OK && data != null) {
            try {
                Bitmap picture = request == REQUEST_CAMERA ? (Bitmap) data.getParcelableExtra("data") : readPicked(data);
                if (picture != null) {
                    storeJpeg(picture, new File(getFilesDir(), photoFile));
                    answer = photoFile;
                }
            } catch (Exception e) {
                Log.w(TAG, "photo not stored", e);
                answer = "Fail: " + e.getClass().getSimpleName();
            }
        }
        SplitstonePlayer.sendMessage(photoObject, "onImagePath", answer);
        photoObject = null;
    }

    private Bitmap readPicked(Intent data) throws Exception {
        if (data.getData() == null) return null;
        BitmapFactory.Options bounds = new BitmapFactory.Options();
        bounds.inJustDecodeBounds = true;
        try (InputStream in = getContentResolver().openInputStream(data.getData())) {
            BitmapFactory.decodeStream(in, null, bounds);
        }
        BitmapFactory.Options options = new BitmapFactory.Options();
        options.inSampleSize = 1;
        while (Math.max(bounds.outWidth, bounds.outHeight) / options.inSampleSize > MAX_PHOTO_SIDE) options.inSampleSize *= 2;
        try (InputStream in = getContentResolver().openInputStream(data.getData())) {
            return BitmapFactory.decodeStream(in, null, options);
        }
    }

    private static void storeJpeg(Bitmap picture, File target) throws Exception {
        try (FileOutputStream out = new FileOutputStream(target)) {
            if (!picture.compress(Bitmap.CompressFormat.JPEG, 90, out)) throw new IllegalStateException("JPEG encoding failed");
        }
    }
}
