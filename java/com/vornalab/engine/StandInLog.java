package com.vornalab.engine;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** What the desktop stand-ins of the Android side were asked to do, for tests and the desktop log. */
public final class StandInLog {
  private static final List<String> calls = new ArrayList<>();

  private StandInLog() {}

  /** Records "Who.method(arg, arg)"; arrays are written out element by element. */
  public static synchronized void record(String call, Object... args) {
    StringBuilder line = new StringBuilder(call).append('(');
    for (int i = 0; i < args.length; i++) {
      if (i > 0) line.append(", ");
      Object arg = args[i];
      if (arg instanceof Object[]) {
        line.append(Arrays.toString((Object[]) arg));
      } else if (arg instanceof long[]) {
        line.append(Arrays.toString((long[]) arg));
      } else {
        line.append(arg);
      }
    }
    calls.add(line.append(')').toString());
  }

  /** How a key that must stay secret is recorded: only whether there was one. */
  public static String secret(String value) {
    return value == null || value.isEmpty() ? "(no secret)" : "(secret)";
  }

  /** Everything recorded since the last take, oldest first. */
  public static synchronized String[] take() {
    String[] taken = calls.toArray(new String[0]);
    calls.clear();
    return taken;
  }
}
