package org.picturepuzzles.game;

/** The game's native library, as the Android shell loads it. */
public final class GameLib {
    private GameLib() {}

    /** Called each time the rendering surface is created. */
    public static native void nativeInit(int width, int height);

    /** Runs frames of the game. */
    public static native void nativeStep(int frames);

    /** A touch: action 0 down, 1 move, 2 up, 3 cancel; view pixels, origin top-left. */
    public static native void nativeTouch(int action, int id, float x, float y);

    /** The back key. */
    public static native void nativeBackKey();

    /** The activity paused (background) and resumed (foreground). */
    public static native void nativePause();
    public static native void nativeResume();

    /** The surface changed size. */
    public static native void nativeSurfaceChanged(int width, int height);

    /** A one-line picture of the running game. */
    public static native String nativeState();
}
