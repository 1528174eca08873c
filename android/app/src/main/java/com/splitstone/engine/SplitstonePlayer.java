package com.splitstone.engine;

/**
 * The engine's Java door. The activity puts itself in {@link #currentActivity} before the
 * native game starts; the game reads it once and calls the host methods on it. Messages go
 * the other way through {@link #sendMessage}, which the native side registers when it
 * finds the activity.
 */
public final class SplitstonePlayer {
    /** The activity the game runs in (an Android activity, or a test activity on a desktop VM). */
    public static volatile Object currentActivity;

    private SplitstonePlayer() {}

    /**
     * Hands {@code message} to the operation {@code methodName} of the scene object named
     * {@code objectName}. Safe from any thread: the game queues it and delivers it on its
     * main thread between frames.
     */
    public static native void sendMessage(String objectName, String methodName, String message);
}
