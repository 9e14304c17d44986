import org.picturepuzzles.game.GameLib;

/**
 * Drives the game through every entry point the shell calls: a tap on the start button, the back
 * key, pause and resume, a new surface size, and a second back key that ends the game.
 */
public final class DriveFromJava {
    public static void main(String[] args) {
        System.load(args[0]);
        GameLib.nativeInit(800, 480);
        GameLib.nativeStep(60);
        expect("page=1 ", "the title page after start");
        expect(" music=1", "the menu track on a fresh install");

        // The start button stands at design point (400, 160): view (400, 320) on 800 x 480.
        GameLib.nativeTouch(0, 0, 400, 320);
        GameLib.nativeStep(1);
        GameLib.nativeTouch(2, 0, 400, 320);
        GameLib.nativeStep(180);
        expect("page=2 ", "the level select after a tap on the start button");

        GameLib.nativePause();
        expect(" paused=1", "the engine paused in the background");
        expect(" music=0", "the menu track paused in the background");
        GameLib.nativeStep(30);
        expect("page=2 ", "no change while in the background");
        GameLib.nativeResume();
        GameLib.nativeStep(1);
        expect(" paused=0", "the engine running again");
        expect(" music=1", "the menu track resumed on the level select");

        GameLib.nativeSurfaceChanged(1280, 720);
        GameLib.nativeStep(2);
        expect(" view=1280x720 ", "the new surface size");
        expect("page=2 ", "the page kept over a new surface");

        GameLib.nativeBackKey();
        GameLib.nativeStep(60);
        expect("page=1 ", "the title page after the back key on the level select");
        // The title page lays out with the size the level select read (800 x 480): its start
        // button is at pixel (400, 160), 560 rows down the taller view. The level select built
        // next reads the new size.
        GameLib.nativeTouch(0, 3, 400, 560);
        GameLib.nativeStep(1);
        GameLib.nativeTouch(2, 3, 400, 560);
        GameLib.nativeStep(180);
        expect("page=2 ", "the level select from a touch on the new surface");
        expect(" size=1280x720 ", "the level select built at the new size");
        GameLib.nativeBackKey();
        GameLib.nativeStep(60);
        GameLib.nativeBackKey();
        GameLib.nativeStep(2);
        expect(" ended=1", "the back key on the title page ends the game");
        System.out.println("ok");
    }

    private static void expect(String part, String what) {
        String state = GameLib.nativeState();
        if (!state.contains(part)) {
            System.err.println("FAIL: " + what + ": expected '" + part + "' in " + state);
            System.exit(1);
        }
    }
}
