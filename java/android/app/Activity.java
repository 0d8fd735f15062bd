package android.app;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Desktop stand-in of the Android activity: only what the game's Java calls need. */
public class Activity {
  private final ExecutorService uiThread =
      Executors.newSingleThreadExecutor(
          task -> {
            Thread thread = new Thread(task, "ui-thread");
            thread.setDaemon(true);
            return thread;
          });

  /** Runs the task later on the activity's one UI thread, as Android does. */
  public void runOnUiThread(Runnable action) {
    uiThread.execute(action);
  }
}
