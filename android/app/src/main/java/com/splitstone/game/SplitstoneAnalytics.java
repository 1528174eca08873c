package com.splitstone.game;

import java.util.HashMap;

/**
 * The analytics events of the game. The native side posts each event to the method named
 * after it, with the event's properties as a hash map (texts as String, numbers boxed);
 * all of them end up in {@link #onAnalyticsEvent}, the one method an activity writes.
 */
public interface SplitstoneAnalytics {
    /** One event and its properties, on the game's main thread. */
    void onAnalyticsEvent(String eventName, HashMap<String, Object> properties);

    default void new_level(HashMap<String, Object> properties) {
        onAnalyticsEvent("new_level", properties);
    }

    default void game_win(HashMap<String, Object> properties) {
        onAnalyticsEvent("game_win", properties);
    }

    default void game_over(HashMap<String, Object> properties) {
        onAnalyticsEvent("game_over", properties);
    }

    default void lose_percent(HashMap<String, Object> properties) {
        onAnalyticsEvent("lose_percent", properties);
    }

    default void game_revival(HashMap<String, Object> properties) {
        onAnalyticsEvent("game_revival", properties);
    }

    default void network_state(HashMap<String, Object> properties) {
        onAnalyticsEvent("network_state", properties);
    }

    default void boss_entrance_click(HashMap<String, Object> properties) {
        onAnalyticsEvent("boss_entrance_click", properties);
    }

    default void boss_start(HashMap<String, Object> properties) {
        onAnalyticsEvent("boss_start", properties);
    }

    default void boss_lose(HashMap<String, Object> properties) {
        onAnalyticsEvent("boss_lose", properties);
    }

    default void boss_revival(HashMap<String, Object> properties) {
        onAnalyticsEvent("boss_revival", properties);
    }

    default void buy_car(HashMap<String, Object> properties) {
        onAnalyticsEvent("buy_car", properties);
    }

    default void upgrade_speed(HashMap<String, Object> properties) {
        onAnalyticsEvent("upgrade_speed", properties);
    }

    default void upgrade_damage(HashMap<String, Object> properties) {
        onAnalyticsEvent("upgrade_damage", properties);
    }

    default void upgrade_online_degeen(HashMap<String, Object> properties) {
        onAnalyticsEvent("upgrade_online_degeen", properties);
    }

    default void upgrade_offline_degeen(HashMap<String, Object> properties) {
        onAnalyticsEvent("upgrade_offline_degeen", properties);
    }

    default void will_upgrade_reward(HashMap<String, Object> properties) {
        onAnalyticsEvent("will_upgrade_reward", properties);
    }

    default void click_upgrade_rw_btn(HashMap<String, Object> properties) {
        onAnalyticsEvent("click_upgrade_rw_btn", properties);
    }

    default void upgrade_rw_finish(HashMap<String, Object> properties) {
        onAnalyticsEvent("upgrade_rw_finish", properties);
    }

    default void will_offline_reward(HashMap<String, Object> properties) {
        onAnalyticsEvent("will_offline_reward", properties);
    }

    default void click_offline_rw_btn(HashMap<String, Object> properties) {
        onAnalyticsEvent("click_offline_rw_btn", properties);
    }

    default void offline_rw_finish(HashMap<String, Object> properties) {
        onAnalyticsEvent("offline_rw_finish", properties);
    }

    default void will_revival_reward(HashMap<String, Object> properties) {
        onAnalyticsEvent("will_revival_reward", properties);
    }

    default void click_revival_rw_btn(HashMap<String, Object> properties) {
        onAnalyticsEvent("click_revival_rw_btn", properties);
    }

    default void click_boss_revival_rw_btn(HashMap<String, Object> properties) {
        onAnalyticsEvent("click_boss_revival_rw_btn", properties);
    }

    default void revival_rw_finish(HashMap<String, Object> properties) {
        onAnalyticsEvent("revival_rw_finish", properties);
    }

    default void will_losecoin_reward(HashMap<String, Object> properties) {
        onAnalyticsEvent("will_losecoin_reward", properties);
    }

    default void click_losecoin_rw_btn(HashMap<String, Object> properties) {
        onAnalyticsEvent("click_losecoin_rw_btn", properties);
    }

    default void losecoin_rw_finish(HashMap<String, Object> properties) {
        onAnalyticsEvent("losecoin_rw_finish", properties);
    }

    default void will_lose_sti(HashMap<String, Object> properties) {
        onAnalyticsEvent("will_lose_sti", properties);
    }

    default void will_win_reward(HashMap<String, Object> properties) {
        onAnalyticsEvent("will_win_reward", properties);
    }

    default void click_setphoto_rw_btn(HashMap<String, Object> properties) {
        onAnalyticsEvent("click_setphoto_rw_btn", properties);
    }
}
