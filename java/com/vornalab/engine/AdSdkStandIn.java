package com.vornalab.engine;

import android.app.Activity;
import com.brenlo.ads.simple.SimpletonListener;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Deque;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * What the desktop stand-ins of the ad SDK answer, and the SDK's own thread their listener calls
 * come on. A show answers as set here: "finished" (watched to the end, the default), "skipped"
 * (closed early) or "failed" (an error instead of the ad).
 */
public final class AdSdkStandIn {
  private static final ExecutorService sdkThread =
      Executors.newSingleThreadExecutor(
          task -> {
            Thread thread = new Thread(task, "ad-sdk");
            thread.setDaemon(true);
            return thread;
          });
  private static final Deque<String> outcomes = new ArrayDeque<>(List.of("finished"));
  private static SimpletonListener simpletonListener;
  private static List<Runnable> held;

  private AdSdkStandIn() {}

  /** The answers of the next shows, one word each in order ("skipped finished"); the last one stays. */
  public static synchronized void answerShows(String how) {
    outcomes.clear();
    outcomes.addAll(Arrays.asList(how.trim().split("\\s+")));
  }

  /** The answer of a show now made. */
  public static synchronized String showOutcome() {
    return outcomes.size() > 1 ? outcomes.poll() : outcomes.peek();
  }

  /** Runs the listener call later on the SDK's thread, in the order handed in. */
  public static synchronized void report(Runnable call) {
    if (held != null) {
      held.add(call);
    } else {
      sdkThread.execute(call);
    }
  }

  /** From now on the SDK's reports wait, as a slow network would make them, until released. */
  public static synchronized void holdReports() {
    if (held == null) held = new ArrayList<>();
  }

  public static synchronized void releaseReports() {
    if (held == null) return;
    held.forEach(sdkThread::execute);
    held = null;
  }

  public static synchronized void useSimpletonListener(SimpletonListener listener) {
    simpletonListener = listener;
  }

  /** The simplified API reports a load of `id` under the ad type `adType`, as the SDK may word it. */
  public static void reportSimpletonLoad(String adType, String id) {
    SimpletonListener listener;
    synchronized (AdSdkStandIn.class) {
      listener = simpletonListener;
    }
    if (listener != null) report(() -> listener.onAdLoadSucceed(adType, id));
  }

  /**
   * Returns once the activity's UI thread and then the SDK's thread have run what was queued
   * before the call, and what that queued in turn.
   */
  public static void settle() throws InterruptedException {
    Activity activity = EnginePlayer.currentActivity;
    for (int round = 0; round < 2; round++) {
      CountDownLatch ui = new CountDownLatch(1);
      activity.runOnUiThread(ui::countDown);
      ui.await();
      CountDownLatch sdk = new CountDownLatch(1);
      sdkThread.execute(sdk::countDown);
      sdk.await();
    }
  }
}
