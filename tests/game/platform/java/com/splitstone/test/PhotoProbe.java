package com.splitstone.test;

import com.splitstone.game.PhotoFiles;
import com.splitstone.game.PhotoRequests;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * Drives the device's photo classes for the tests: the request desk as the game's thread,
 * the UI thread and the store worker use it, and the file rules, with texts as results.
 */
public final class PhotoProbe {
    private final List<String> answers = Collections.synchronizedList(new ArrayList<>());
    private final PhotoRequests desk = new PhotoRequests((object, method, message) -> answers.add(object + " " + method + " " + message));

    public PhotoProbe() {}

    /** The request code, or -1 when the request was refused. */
    public int open(String objectName, String fileName, boolean camera) {
        PhotoRequests.Request r = desk.open(objectName, fileName, camera);
        return r == null ? -1 : r.code;
    }

    /** An activity result: "taken" when the result found its request and answered it. */
    public String result(int code, String message) {
        PhotoRequests.Request r = desk.take(code);
        if (r == null) return "dropped";
        return desk.answer(r, message) ? "taken" : "already answered";
    }

    /** The launch of the open request failed. */
    public String launchFails(String why) {
        PhotoRequests.Request r = desk.pending();
        if (r == null) return "nothing open";
        return desk.fail(r, why) ? "failed" : "already answered";
    }

    public String takeAnswers() {
        synchronized (answers) {
            String out = String.join("\n", answers);
            answers.clear();
            return out;
        }
    }

    /**
     * {@code rounds} requests opened by one thread while a second takes and answers whatever
     * is open and a third fails it, as a late result and a failed launch can meet. Answers
     * "requests=N unanswered=U doubled=D".
     */
    public String race(int rounds) throws InterruptedException {
        Map<String, AtomicInteger> perObject = new ConcurrentHashMap<>();
        PhotoRequests desk = new PhotoRequests((object, method, message) ->
                perObject.computeIfAbsent(object, k -> new AtomicInteger()).incrementAndGet());
        AtomicBoolean done = new AtomicBoolean();
        CountDownLatch start = new CountDownLatch(1);
        Thread game = new Thread(() -> {
            await(start);
            for (int i = 0; i < rounds; ++i) desk.open("object" + i, "image" + i + ".jpg", (i & 1) == 0);
            done.set(true);
        });
        Thread ui = new Thread(() -> {
            await(start);
            while (!done.get()) {
                PhotoRequests.Request r = desk.pending();
                if (r == null) continue;
                PhotoRequests.Request taken = desk.take(r.code);
                if (taken != null) desk.answer(taken, taken.fileName);
            }
        });
        Thread launcher = new Thread(() -> {
            await(start);
            while (!done.get()) {
                PhotoRequests.Request r = desk.pending();
                if (r != null) desk.fail(r, "no camera app");
            }
        });
        game.start();
        ui.start();
        launcher.start();
        start.countDown();
        game.join();
        ui.join();
        launcher.join();
        PhotoRequests.Request last = desk.pending();
        if (last != null) desk.fail(last, "end of the race");
        int unanswered = 0;
        int doubled = 0;
        for (int i = 0; i < rounds; ++i) {
            AtomicInteger n = perObject.get("object" + i);
            if (n == null) ++unanswered;
            else if (n.get() > 1) ++doubled;
        }
        return "requests=" + rounds + " unanswered=" + unanswered + " doubled=" + doubled;
    }

    private static void await(CountDownLatch latch) {
        try {
            latch.await();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    // ---- file rules --------------------------------------------------------------------------

    /** "" for a usable photo name, else why not. */
    public String refusal(String name) {
        String why = PhotoFiles.refusalOf(name);
        return why == null ? "" : why;
    }

    public int sampleSize(int width, int height, int maxSide) {
        return PhotoFiles.sampleSize(width, height, maxSide);
    }

    /** "90" or "90 mirrored". */
    public String turn(int exifOrientation) {
        return PhotoFiles.degreesFor(exifOrientation) + (PhotoFiles.mirroredFor(exifOrientation) ? " mirrored" : "");
    }

    /**
     * Stores {@code content} as {@code name} in {@code folder}; with {@code failAfter} >= 0 the
     * writer breaks down after that many bytes. "stored" or the error's message.
     */
    public String store(String folder, String name, String content, int failAfter) {
        byte[] bytes = content.getBytes(StandardCharsets.UTF_8);
        try {
            PhotoFiles.storeWhole(new File(folder), name, out -> {
                if (failAfter < 0) {
                    out.write(bytes);
                    return;
                }
                out.write(bytes, 0, Math.min(failAfter, bytes.length));
                throw new IOException("camera picture ended early");
            });
            return "stored";
        } catch (IOException e) {
            return e.getMessage();
        }
    }

    public String captureFolder() { return PhotoFiles.CAPTURE_FOLDER; }
    public String authoritySuffix() { return PhotoFiles.AUTHORITY_SUFFIX; }
}
