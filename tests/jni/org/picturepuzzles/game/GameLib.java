package org.picturepuzzles.game;

/** The game's native library, as the Android shell loads it. */
public final class GameLib {
    private GameLib() {}

    /** Called each time the rendering surface is created. */
    public static native void nativeInit(int width, int height);

    /** Runs frames of the game. */
    public static native void nativeStep(int frames);

    /** A one-line picture of the running game. */
    public static native String nativeState();
}
