package com.splitstone.game;

import android.content.ClipData;
import android.content.Context;
import android.content.Intent;
import android.graphics.Bitmap;
import android.graphics.BitmapFactory;
import android.graphics.Matrix;
import android.media.ExifInterface;
import android.net.ConnectivityManager;
import android.net.NetworkCapabilities;
import android.net.Uri;
import android.os.Build;
import android.os.Bundle;
import android.os.VibrationEffect;
import android.os.Vibrator;
import android.provider.MediaStore;
import android.util.Log;

import androidx.core.content.FileProvider;

import com.splitstone.engine.SplitstonePlayer;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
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

    private final PhotoRequests photos = new PhotoRequests(SplitstonePlayer::sendMessage);

    @Override
    protected String[] getLibraries() {
        // The native game is libmain.so; SDL's own libraries load first.
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        SplitstonePlayer.currentActivity = this; // before SDL starts the native main
        super.onCreate(savedInstanceState);
        // Pictures of a camera run whose answer never came (the process ended meanwhile).
        File[] left = captureFolder().listFiles();
        if (left != null) for (File f : left) if (!f.delete()) Log.w(TAG, "cannot delete " + f);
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
    // The game's data folder is SDL's pref path, which on Android is getFilesDir(): the
    // photos go to its top level, where the gallery lists "*jpg".

    @Override
    public String OpenCamera(String objectName, String fileName) {
        PhotoRequests.Request request = photos.open(objectName, fileName, true);
        if (request == null) {
            Log.w(TAG, "OpenCamera refused for object [" + objectName + "] and file [" + fileName + "]");
        } else {
            runOnUiThread(() -> startCamera(request));
        }
        return fileName;
    }

    @Override
    public String OpenGallery(String objectName, String fileName) {
        PhotoRequests.Request request = photos.open(objectName, fileName, false);
        if (request == null) {
            Log.w(TAG, "OpenGallery refused for object [" + objectName + "] and file [" + fileName + "]");
        } else {
            runOnUiThread(() -> startGallery(request));
        }
        return fileName;
    }

    private void startCamera(PhotoRequests.Request request) {
        try {
            // The camera writes the full picture to this file; without EXTRA_OUTPUT it would
            // hand back only a thumbnail in the result.
            File capture = captureFile(request.code);
            Uri target = FileProvider.getUriForFile(this, getPackageName() + PhotoFiles.AUTHORITY_SUFFIX, capture);
            Intent intent = new Intent(MediaStore.ACTION_IMAGE_CAPTURE);
            intent.putExtra(MediaStore.EXTRA_OUTPUT, target);
            // The write grant travels with the clip data; the extra alone does not carry it.
            intent.setClipData(ClipData.newRawUri("", target));
            intent.addFlags(Intent.FLAG_GRANT_WRITE_URI_PERMISSION | Intent.FLAG_GRANT_READ_URI_PERMISSION);
            startActivityForResult(intent, request.code);
        } catch (RuntimeException e) {
            Log.w(TAG, "the camera cannot be asked", e);
            photos.fail(request, "no camera app");
        }
    }

    private void startGallery(PhotoRequests.Request request) {
        try {
            startActivityForResult(new Intent(Intent.ACTION_PICK, MediaStore.Images.Media.EXTERNAL_CONTENT_URI), request.code);
        } catch (RuntimeException e) {
            Log.w(TAG, "the gallery cannot be asked", e);
            photos.fail(request, "no gallery app");
        }
    }

    @Override
    protected void onActivityResult(int code, int result, Intent data) {
        super.onActivityResult(code, result, data);
        if (!PhotoRequests.isPhotoCode(code)) return;
        PhotoRequests.Request request = photos.take(code);
        if (request == null) {
            Log.i(TAG, "photo result " + code + " of a replaced request dropped");
            deleteCapture(code);
            return;
        }
        if (result != RESULT_OK) {
            deleteCapture(code);
            photos.answer(request, "Fail: cancelled");
            return;
        }
        Uri picked = request.camera || data == null ? null : data.getData();
        if (!request.camera && picked == null) {
            photos.answer(request, "Fail: nothing picked");
            return;
        }
        // Decoding a full camera picture takes a while; the UI thread does not wait for it.
        new Thread(() -> store(request, picked), "photo store").start();
    }

    private void store(PhotoRequests.Request request, Uri picked) {
        String answer = "Fail: photo not stored";
        try {
            File capture = captureFile(request.code);
            Bitmap picture = readUpright(request.camera ? () -> new FileInputStream(capture)
                                                        : () -> getContentResolver().openInputStream(picked));
            PhotoFiles.storeWhole(getFilesDir(), request.fileName, out -> {
                if (!picture.compress(Bitmap.CompressFormat.JPEG, 90, out)) throw new IOException("JPEG encoding failed");
            });
            picture.recycle();
            answer = request.fileName;
        } catch (IOException | RuntimeException | OutOfMemoryError e) {
            Log.w(TAG, "photo " + request.fileName + " not stored", e);
            answer = "Fail: " + e.getClass().getSimpleName();
        } finally {
            deleteCapture(request.code);
            photos.answer(request, answer);
        }
    }

    private interface Source {
        InputStream open() throws IOException;
    }

    /** The picture at most PhotoFiles.MAX_SIDE on its longer side, turned as its EXIF says. */
    private static Bitmap readUpright(Source source) throws IOException {
        BitmapFactory.Options bounds = new BitmapFactory.Options();
        bounds.inJustDecodeBounds = true;
        try (InputStream in = source.open()) {
            BitmapFactory.decodeStream(in, null, bounds);
        }
        if (bounds.outWidth <= 0 || bounds.outHeight <= 0) throw new IOException("not a picture");
        BitmapFactory.Options options = new BitmapFactory.Options();
        options.inSampleSize = PhotoFiles.sampleSize(bounds.outWidth, bounds.outHeight, PhotoFiles.MAX_SIDE);
        Bitmap picture;
        try (InputStream in = source.open()) {
            picture = BitmapFactory.decodeStream(in, null, options);
        }
        if (picture == null) throw new IOException("picture not decoded");
        int orientation = ExifInterface.ORIENTATION_NORMAL;
        try (InputStream in = source.open()) {
            orientation = new ExifInterface(in).getAttributeInt(ExifInterface.TAG_ORIENTATION, ExifInterface.ORIENTATION_NORMAL);
        } catch (IOException e) {
            Log.i(TAG, "no orientation in the photo; taken as upright", e);
        }
        int degrees = PhotoFiles.degreesFor(orientation);
        boolean mirrored = PhotoFiles.mirroredFor(orientation);
        if (degrees == 0 && !mirrored) return picture;
        Matrix turn = new Matrix();
        turn.postRotate(degrees);
        if (mirrored) turn.postScale(-1, 1);
        Bitmap upright = Bitmap.createBitmap(picture, 0, 0, picture.getWidth(), picture.getHeight(), turn, true);
        if (upright != picture) picture.recycle();
        return upright;
    }

    private File captureFolder() {
        return new File(getCacheDir(), PhotoFiles.CAPTURE_FOLDER);
    }

    private File captureFile(int code) {
        File folder = captureFolder();
        if (!folder.isDirectory() && !folder.mkdirs()) Log.w(TAG, "cannot make " + folder);
        return new File(folder, "capture" + code + ".jpg");
    }

    private void deleteCapture(int code) {
        File capture = new File(captureFolder(), "capture" + code + ".jpg");
        if (capture.exists() && !capture.delete()) Log.w(TAG, "cannot delete " + capture);
    }
}
