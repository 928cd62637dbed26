package com.larkmoor.gameengine;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.Set;
import java.util.StringJoiner;
import java.util.TreeSet;

/**
 * The phone's class as the bridge expects it. The methods are spelled out, not derived from the C++, so that a wrong
 * name or signature there fails a test. Those whose names begin with "test" serve the tests.
 */
public class CommonFunction {
    private static final CommonFunction INSTANCE = new CommonFunction();
    private static final String WIDE_TEXT = "\u52c7\u8005\ud83d\udc51";

    private final Set<String> called = new TreeSet<>();
    private String lastCall = "";
    private Thread lastCaller;
    private boolean flag;
    private String text;

    public static CommonFunction getInstance() { return INSTANCE; }

    private synchronized void record(Object... arguments) {
        String name = StackWalker.getInstance().walk(frames -> frames.skip(1).findFirst()).get().getMethodName();
        called.add(name);
        lastCall = name + Arrays.toString(arguments);
        lastCaller = Thread.currentThread();
    }

    public void testAnswer(boolean flag, String text) { this.flag = flag; this.text = text; }
    public void testAnswerNull() { text = null; }
    public void testAnswerWideText() { text = WIDE_TEXT; }
    public boolean testLastCallHasWideText() { return lastCall.contains(WIDE_TEXT); }
    public synchronized String testLastCall() { return lastCall; }
    public synchronized boolean testLastCallerIsAlive() { return lastCaller.isAlive(); }

    public String testNeverCalled() {
        StringJoiner names = new StringJoiner(" ");
        for (Method method : getClass().getDeclaredMethods()) {
            boolean operation = method.getModifiers() == Modifier.PUBLIC && !method.getName().startsWith("test");
            if (operation && !called.contains(method.getName())) names.add(method.getName());
        }
        return names.toString();
    }

    /** Calls every native, that many times over, on a thread of Java's own. False when one is not registered. */
    public boolean testCallNatives(int rounds) throws InterruptedException {
        boolean[] finished = {false};
        Thread thread = new Thread(() -> {
            for (int round = 0; round < rounds; round++) callNatives();
            finished[0] = true;
        });
        thread.start();
        thread.join();
        return finished[0];
    }

    private void callNatives() {
        onCommonCallback(WIDE_TEXT, null);
        onNetworkConnection(true, "http://here");
        onAdsInterstitialReady();
        onAdsInterstitialStarted();
        onAdsInterstitialReward();
        onAdsInterstitialClosed();
        onAdsInterstitialFailed();
        onAdsVideoReady();
        onAdsVideoStarted();
        onAdsVideoReward();
        onAdsVideoClosed();
        onAdsVideoFailed();
    }

    public static native void onCommonCallback(String name, String value);
    public native void onNetworkConnection(boolean success, String url);
    public static native void onAdsInterstitialReady();
    public static native void onAdsInterstitialStarted();
    public static native void onAdsInterstitialReward();
    public static native void onAdsInterstitialClosed();
    public static native void onAdsInterstitialFailed();
    public static native void onAdsVideoReady();
    public static native void onAdsVideoStarted();
    public static native void onAdsVideoReward();
    public static native void onAdsVideoClosed();
    public static native void onAdsVideoFailed();

    public void setCommonCallback(boolean a) { record(a); }
    public void setInterstitialCallback(boolean a) { record(a); }
    public void setVideoCallback(boolean a) { record(a); }
    public void setNetworkCallback(boolean a) { record(a); }

    public void setAppSession(boolean a) { record(a); }
    public boolean getAppSession() { record(); return flag; }
    public boolean checkPermissionReadExternal() { record(); return flag; }
    public void grantPermissionReadExternal() { record(); }
    public boolean checkExpansionFiles() { record(); return flag; }
    public void downloadExpansionFiles() { record(); }
    public String getPackageName() { record(); return text; }
    public String getPackageVersion() { record(); return text; }
    public String getOSVersion() { record(); return text; }
    public String getModelName() { record(); return text; }
    public int getMemorySize() { record(); return -7; }
    public String getADID() { record(); return text; }
    public String getCountryCode() { record(); return text; }
    public long getCurrentTime() { record(); return 1L << 40; }
    public boolean isAppInstalled(String a) { record(a); return flag; }
    public boolean isTablet() { record(); return flag; }
    public void initLoadingIndicator() { record(); }
    public void showLoadingIndicator(String a) { record(a); }
    public void hideLoadingIndicator() { record(); }
    public boolean isGoogleApiAvailable() { record(); return flag; }
    public boolean isChinaRelease() { record(); return flag; }
    public void initNetworkTools() { record(); }
    public void checkNetworkConnection(String a) { record(a); }
    public boolean checkNotificationPermission() { record(); return flag; }
    public boolean registerNotification() { record(); return flag; }
    public void unregisterNotification() { record(); }
    public void scheduleNotification(String a, String b, int c, int d, boolean e, int f) { record(a, b, c, d, e, f); }
    public boolean isNotificationScheduled(String a) { record(a); return flag; }
    public String getScheduledNotifications() { record(); return text; }
    public void cancelNotification(String a) { record(a); }
    public void cancelAllNotifications() { record(); }
    public void setDeepLinkSource(String a) { record(a); }
    public void setDeepLinkCampaign(String a) { record(a); }
    public void initGameShare() { record(); }
    public void setGameShareInfo(String a, String b, String c, String d) { record(a, b, c, d); }
    public void showGameShare() { record(); }
    public void showGameShareMail(String a, String b, String c) { record(a, b, c); }
    public void initUserConsent() { record(); }
    public void setUserConsent(boolean a) { record(a); }
    public void showUserConsentDialog(String a, String b, String c, String d) { record(a, b, c, d); }
    public void showAlert(String a, String b, String c, String d, String e, String f) { record(a, b, c, d, e, f); }
    public void logEvent(String a) { record(a); }
    public void logAchieveLevelEvent(String a) { record(a); }
    public String getSavedDataJsonString() { record(); return text; }
    public void showAdMobTestSuite(String a) { record(a); }
    public void initAdfurikun() { record(); }
    public void createAdfurikunInterstitial(String a, boolean b) { record(a, b); }
    public boolean isAdfurikunInterstitialReady(String a) { record(a); return flag; }
    public void showAdfurikunInterstitial(String a, boolean b) { record(a, b); }
    public void createAdfurikunVideo(String a) { record(a); }
    public boolean isAdfurikunVideoReady() { record(); return flag; }
    public void showAdfurikunVideo() { record(); }
    public void createAdfurikunNativeVideo(String a, float b, float c, float d, float e, float f, float g, float h,
            float i) {
        record(a, b, c, d, e, f, g, h, i);
    }
    public void showAdfurikunNativeVideo() { record(); }
    public void hideAdfurikunNativeVideo() { record(); }
    public void initAdGeneration() { record(); }
    public void createAdGenerationBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j, boolean k) {
        record(a, b, c, d, e, f, g, h, i, j, k);
    }
    public void showAdGenerationBanner(int a) { record(a); }
    public void hideAdGenerationBanner(int a) { record(a); }
    public void initAdmob() { record(); }
    public void createAdmobBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j) {
        record(a, b, c, d, e, f, g, h, i, j);
    }
    public void showAdmobBanner(int a) { record(a); }
    public void hideAdmobBanner(int a) { record(a); }
    public void createAdmobInterstitial(String a, boolean b) { record(a, b); }
    public boolean isAdmobInterstitialReady(String a) { record(a); return flag; }
    public void showAdmobInterstitial(String a, boolean b) { record(a, b); }
    public void createAdmobVideo(String a) { record(a); }
    public boolean isAdmobVideoReady() { record(); return flag; }
    public void showAdmobVideo() { record(); }
    public void initAnyThink(String a, String b) { record(a, b); }
    public void createAnyThinkBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j, boolean k) {
        record(a, b, c, d, e, f, g, h, i, j, k);
    }
    public void showAnyThinkBanner(int a) { record(a); }
    public void hideAnyThinkBanner(int a) { record(a); }
    public void createAnyThinkInterstitial(String a, boolean b) { record(a, b); }
    public boolean isAnyThinkInterstitialReady(String a) { record(a); return flag; }
    public void showAnyThinkInterstitial(String a, boolean b) { record(a, b); }
    public void createAnyThinkVideo(String a) { record(a); }
    public boolean isAnyThinkVideoReady() { record(); return flag; }
    public void showAnyThinkVideo() { record(); }
    public void initAppLovin() { record(); }
    public void createAppLovinBanner(int a, float b, float c, float d, float e, float f, float g, float h, float i) {
        record(a, b, c, d, e, f, g, h, i);
    }
    public void showAppLovinBanner(int a) { record(a); }
    public void hideAppLovinBanner(int a) { record(a); }
    public void createAppLovinInterstitial(boolean a) { record(a); }
    public boolean isAppLovinInterstitialReady() { record(); return flag; }
    public void showAppLovinInterstitial(boolean a) { record(a); }
    public void createAppLovinVideo() { record(); }
    public boolean isAppLovinVideoReady() { record(); return flag; }
    public void showAppLovinVideo() { record(); }
    public void initFluct() { record(); }
    public void createFluctInterstitial(String a, String b, boolean c) { record(a, b, c); }
    public boolean isFluctInterstitialReady(String a) { record(a); return flag; }
    public void showFluctInterstitial(String a, boolean b) { record(a, b); }
    public void createFluctVideo(String a, String b) { record(a, b); }
    public boolean isFluctVideoReady() { record(); return flag; }
    public void showFluctVideo() { record(); }
    public void initImobile(String a, String b) { record(a, b); }
    public void createImobile(String a, boolean b) { record(a, b); }
    public boolean isImobileReady(String a) { record(a); return flag; }
    public void showImobile(String a, boolean b) { record(a, b); }
    public void initIronSource(String a) { record(a); }
    public void createIronSourceBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j) {
        record(a, b, c, d, e, f, g, h, i, j);
    }
    public void showIronSourceBanner(int a) { record(a); }
    public void hideIronSourceBanner(int a) { record(a); }
    public void createIronSourceInterstitial() { record(); }
    public boolean isIronSourceInterstitialReady() { record(); return flag; }
    public void showIronSourceInterstitial(String a, boolean b) { record(a, b); }
    public void createIronSourceVideo() { record(); }
    public boolean isIronSourceVideoReady() { record(); return flag; }
    public void showIronSourceVideo(String a) { record(a); }
    public void initMintegral(String a, String b) { record(a, b); }
    public void createMintegralBanner(int a, String b, String c, float d, float e, float f, float g, float h, float i,
            float j, float k) {
        record(a, b, c, d, e, f, g, h, i, j, k);
    }
    public void showMintegralBanner(int a) { record(a); }
    public void hideMintegralBanner(int a) { record(a); }
    public void createMintegralInterstitial(String a, String b, String c, String d, boolean e) {
        record(a, b, c, d, e);
    }
    public boolean isMintegralInterstitialReady() { record(); return flag; }
    public void showMintegralInterstitial(boolean a) { record(a); }
    public void createMintegralVideo(String a, String b) { record(a, b); }
    public boolean isMintegralVideoReady() { record(); return flag; }
    public void showMintegralVideo() { record(); }
    public void initNend() { record(); }
    public void createNendInterstitial(String a, String b) { record(a, b); }
    public void showNendInterstitial(boolean a) { record(a); }
    public void createNendInterstitialVideo(String a, String b, String c, String d, boolean e) {
        record(a, b, c, d, e);
    }
    public boolean isNendInterstitialVideoReady(String a) { record(a); return flag; }
    public void showNendInterstitialVideo(String a, boolean b) { record(a, b); }
    public void createNendFullBoard(String a, String b, boolean c) { record(a, b, c); }
    public boolean isNendFullBoardReady(String a) { record(a); return flag; }
    public void showNendFullBoard(String a, boolean b) { record(a, b); }
    public void initYomob(String a) { record(a); }
    public void createYomobBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j) {
        record(a, b, c, d, e, f, g, h, i, j);
    }
    public void showYomobBanner(int a) { record(a); }
    public void hideYomobBanner(int a) { record(a); }
    public void createYomobInterstitial(String a, String b, boolean c) { record(a, b, c); }
    public boolean isYomobInterstitialReady() { record(); return flag; }
    public void showYomobInterstitial(boolean a) { record(a); }
    public void createYomobVideo(String a) { record(a); }
    public boolean isYomobVideoReady() { record(); return flag; }
    public void showYomobVideo() { record(); }
    public void showYomobTestView() { record(); }
}
