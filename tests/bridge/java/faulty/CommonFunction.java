package com.larkmoor.gameengine;

/** A phone's class gone wrong: most methods and all natives are missing, and the rest throw or have the wrong type. */
public class CommonFunction {
    private static String told = "nothing";

    public static CommonFunction getInstance() { return new CommonFunction(); }

    public int isTablet() { return 1; }
    public String getPackageName() { throw new IllegalStateException(); }
    public int getMemorySize() { throw new IllegalStateException(); }
    public boolean registerNotification() { throw new IllegalStateException(); }
    public void logEvent(String name) { throw new IllegalStateException(); }

    public void setCommonCallback(boolean registered) { told = String.valueOf(registered); }
    public String testTold() { return told; }
}
