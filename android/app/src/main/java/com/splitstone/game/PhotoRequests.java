package com.splitstone.game;

/**
 * The photo the game is waiting for. The game asks on its own thread (SDL's), the camera or
 * gallery answers on the UI thread and the picture is stored on a worker, so the request
 * lives here behind one lock. Every request is answered exactly once, with its file name
 * when the photo is stored or with a text holding "Fail": the game counts the photos it
 * asked for and refuses an answer it did not ask for, so a lost or doubled answer would put
 * it out of step for the rest of the session.
 */
public final class PhotoRequests {
    /** Where answers go; on the device, the game's message entry point. */
    public interface Answers {
        void send(String objectName, String methodName, String message);
    }

    /** One question for a photo; the request code is what the activity result carries back. */
    public static final class Request {
        public final int code;
        public final String objectName;
        public final String fileName;
        public final boolean camera;
        private boolean answered;

        private Request(int code, String objectName, String fileName, boolean camera) {
            this.code = code;
            this.objectName = objectName;
            this.fileName = fileName;
            this.camera = camera;
        }
    }

    /** Request codes are FIRST_CODE up to FIRST_CODE + 255; any other code is not ours. */
    public static final int FIRST_CODE = 0x5100;

    private final Answers answers;
    private Request pending;
    private int serial;

    public PhotoRequests(Answers answers) {
        this.answers = answers;
    }

    /**
     * A new request, or null when the file name is unusable (answered at once). A request
     * still open is answered "Fail" first: the newer question wins, so a result that never
     * came cannot block the camera for good.
     */
    public Request open(String objectName, String fileName, boolean camera) {
        if (objectName == null || objectName.isEmpty()) return null; // nobody to answer to
        String refusal = PhotoFiles.refusalOf(fileName);
        if (refusal != null) {
            answers.send(objectName, "onImagePath", "Fail: " + refusal);
            return null;
        }
        Request replaced;
        Request request;
        synchronized (this) {
            replaced = pending;
            request = new Request(FIRST_CODE + (serial++ & 0xFF), objectName, fileName, camera);
            pending = request;
        }
        if (replaced != null) answer(replaced, "Fail: replaced by a newer photo request");
        return request;
    }

    /** True for the request codes this class hands out. */
    public static boolean isPhotoCode(int code) {
        return code >= FIRST_CODE && code <= FIRST_CODE + 0xFF;
    }

    /**
     * The open request the result with {@code code} belongs to, no longer open; null for a
     * result of a replaced or unknown request, which nobody waits for any more.
     */
    public synchronized Request take(int code) {
        if (pending == null || pending.code != code) return null;
        Request taken = pending;
        pending = null;
        return taken;
    }

    /** Closes {@code request} (if still open) and answers it "Fail: " + {@code why}. */
    public boolean fail(Request request, String why) {
        synchronized (this) {
            if (pending == request) pending = null;
        }
        return answer(request, "Fail: " + why);
    }

    /**
     * Sends {@code message} for {@code request} unless it has had its answer; false then.
     * The message is sent outside the lock: the game's entry point takes locks of its own.
     */
    public boolean answer(Request request, String message) {
        synchronized (this) {
            if (request.answered) return false;
            request.answered = true;
        }
        answers.send(request.objectName, "onImagePath", message);
        return true;
    }

    /** The request still waiting for a result, or null. */
    public synchronized Request pending() {
        return pending;
    }
}
