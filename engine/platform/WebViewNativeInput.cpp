/*
 * Turns clicks and scrolls into GDK events and runs them through GTK before returning, as if a
 * pointer had made them. eventAt() fills the fields the kinds share, the caller adds the rest, and
 * deliver() dispatches and frees. A view that has no GDK window yet gets no event.
 */
#include "platform/WebViewNative.h"

namespace engine {
namespace {
GdkEvent* eventAt(GdkEventType kind, GdkWindow* target, double x, double y) {
    GdkEvent* event = gdk_event_new(kind);
    // GDK wants milliseconds and the clock gives microseconds: 5000000 becomes 5000.
    const guint32 time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    auto place = [&](auto& fields) {
        // Freeing the event drops a reference on its window, so it must hold one of its own.
        fields.window = GDK_WINDOW(g_object_ref(target));
        fields.time = time;
        fields.x = fields.x_root = x;
        fields.y = fields.y_root = y;
    };
    if (kind == GDK_MOTION_NOTIFY)
        place(event->motion);
    else if (kind == GDK_SCROLL)
        place(event->scroll);
    else
        place(event->button);
    if (GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(target)))
        gdk_event_set_device(event, gdk_seat_get_pointer(seat));
    return event;
}

void deliver(GdkEvent* event) {
    gtk_main_do_event(event);
    gdk_event_free(event);
}
} // namespace

void clickPage(WebViewPage* page, double x, double y) {
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(page->view));
    if (!target) return;
    // Stored before the events go out: a navigation the click sets off reads this point in
    // askAboutFrames().
    page->touchX = x;
    page->touchY = y;
    deliver(eventAt(GDK_MOTION_NOTIFY, target, x, y));
    for (GdkEventType kind : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        GdkEvent* event = eventAt(kind, target, x, y);
        event->button.button = 1;
        // The state tells what was held just before the event: nothing at the press, button 1 at
        // the release.
        event->button.state = kind == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
        deliver(event);
    }
}

void scrollPage(WebViewPage* page, double x, double y, double dx, double dy, bool stop) {
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(page->view));
    if (!target) return;
    GdkEvent* event = eventAt(GDK_SCROLL, target, x, y);
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    event->scroll.delta_x = dx;
    event->scroll.delta_y = dy;
    event->scroll.is_stop = stop;
    deliver(event);
}

} // namespace engine
