package com.lumostudio.wrapper;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/** Desktop stand-in: the play-games service. Every call is recorded in CallLog. */
public final class CreativePlayGames {
    private static final String NAME = "com/lumostudio/wrapper/CreativePlayGames";

    private CreativePlayGames() {}

    public static boolean getSignedInGPGS() {
        CallLog.record(NAME, "getSignedInGPGS");
        return DesktopState.getBoolean("gpgSignedIn", false);
    }

    public static void getLeaderboardGPGS() {
        CallLog.record(NAME, "getLeaderboardGPGS");
    }

    public static void submitScoreGPGS(int score, String leaderboard) {
        CallLog.record(NAME, "submitScoreGPGS", score, leaderboard);
    }

    public static String getPlayerNameGPGS() {
        CallLog.record(NAME, "getPlayerNameGPGS");
        return DesktopState.get("gpgPlayerName", "");
    }

    public static boolean isScoreLoaded(String leaderboard) {
        CallLog.record(NAME, "isScoreLoaded", leaderboard);
        return DesktopState.getBoolean("gpgScoreLoaded", false);
    }

    public static int getScore(String leaderboard) {
        CallLog.record(NAME, "getScore", leaderboard);
        return DesktopState.getInt("gpgScore", 0);
    }
}
