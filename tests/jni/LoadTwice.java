import org.picturepuzzles.game.GameLib;

/**
 * Loads the game library the way the shell does and calls the native initialisation twice, as
 * after the rendering surface was lost: the second call must keep the scene, the layer and the
 * page that was showing.
 */
public final class LoadTwice {
    public static void main(String[] args) {
        System.load(args[0]);
        GameLib.nativeInit(800, 480);
        GameLib.nativeStep(2);
        String first = GameLib.nativeState();
        GameLib.nativeInit(800, 480);
        GameLib.nativeStep(2);
        String second = GameLib.nativeState();
        System.out.println("first:  " + first);
        System.out.println("second: " + second);
        if (!first.startsWith("page=1 ")) fail("the title page is not shown after start: " + first);
        if (first.contains("scene=0 ") || first.contains("layer=0 ")) fail("no scene or layer: " + first);
        if (!first.equals(second)) fail("the second initialisation changed the game");
        System.out.println("ok");
    }

    private static void fail(String why) {
        System.err.println("FAIL: " + why);
        System.exit(1);
    }
}
