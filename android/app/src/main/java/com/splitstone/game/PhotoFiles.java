package com.splitstone.game;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;

/**
 * How a photo becomes a file the game can list: a plain name in the game's data folder,
 * written whole or not at all, at a size the game can make a texture of, turned upright.
 */
public final class PhotoFiles {
    /** The longer side of a stored photo; a full camera picture is far beyond a texture's limit. */
    public static final int MAX_SIDE = 1024;
    /** The folder under the cache the camera writes its full-size picture into (res/xml/photo_paths.xml). */
    public static final String CAPTURE_FOLDER = "captures";
    /** Appended to the application id to name the file provider (AndroidManifest.xml). */
    public static final String AUTHORITY_SUFFIX = ".photos";

    /** Writes a picture's bytes. */
    public interface Writer {
        void write(OutputStream out) throws IOException;
    }

    private PhotoFiles() {}

    /**
     * Why {@code name} cannot be a photo file, or null when it can: the game lists the top
     * level of its data folder, so a name must stay there and end in ".jpg".
     */
    public static String refusalOf(String name) {
        if (name == null || name.isEmpty()) return "no file name";
        if (name.indexOf('/') >= 0 || name.indexOf('\\') >= 0 || name.indexOf('\0') >= 0 || name.startsWith(".")) {
            return "file name " + name + " leaves the data folder";
        }
        if (!name.endsWith(".jpg")) return "file name " + name + " is not a .jpg";
        return null;
    }

    /**
     * Writes {@code name} in {@code folder} through a ".part" file that is renamed at the end,
     * so the game, which lists every "*jpg" there, never meets half a photo: after a failure
     * nothing of the new picture is left and an older file of that name is untouched.
     */
    public static File storeWhole(File folder, String name, Writer writer) throws IOException {
        File target = new File(folder, name);
        File part = new File(folder, name + ".part");
        boolean stored = false;
        try {
            try (OutputStream out = new FileOutputStream(part)) {
                writer.write(out);
                out.flush();
            }
            if (!part.renameTo(target)) throw new IOException("cannot rename " + part + " to " + target);
            stored = true;
            return target;
        } finally {
            if (!stored && part.exists() && !part.delete()) part.deleteOnExit();
        }
    }

    /**
     * The power-of-two decoding step that brings a {@code width} x {@code height} picture to a
     * longer side of at most {@code maxSide}; 1 for a picture that fits or has no size.
     */
    public static int sampleSize(int width, int height, int maxSide) {
        int longer = Math.max(width, height);
        int sample = 1;
        while (longer / sample > maxSide && sample < (1 << 30)) sample *= 2;
        return sample;
    }

    /** The clockwise turn, in degrees, that puts a picture with this EXIF orientation upright. */
    public static int degreesFor(int exifOrientation) {
        switch (exifOrientation) {
            case 3: case 4: return 180;
            case 5: case 6: return 90;
            case 7: case 8: return 270;
            default: return 0;
        }
    }

    /** True when the EXIF orientation also mirrors the picture left to right (after the turn). */
    public static boolean mirroredFor(int exifOrientation) {
        return exifOrientation == 2 || exifOrientation == 4 || exifOrientation == 5 || exifOrientation == 7;
    }
}
