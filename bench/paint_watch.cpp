// Starts a program on the X display and watches it from outside, as a second X client:
// the time from exec to its first top-level window being mapped and to that window's
// first painting (the first DAMAGE the X server reports on it, i.e. the program's first
// drawing request into it), then its memory a little later. The program is not changed
// or told anything. Usage:
//   paint_watch <settle-ms> <program> [arguments...]
// Prints "map_ms paint_ms rss_kb pss_kb" and ends the program with SIGTERM.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "paint_watch: %s\n", why);
    std::exit(1);
}

// Rss and Pss of the process, in kB, from /proc/PID/smaps_rollup.
std::pair<long, long> memory_of(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    long rss = -1, pss = -1;
    for (std::string line; std::getline(rollup, line);) {
        std::sscanf(line.c_str(), "Rss: %ld kB", &rss);
        std::sscanf(line.c_str(), "Pss: %ld kB", &pss);
    }
    return {rss, pss};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) fail("usage: paint_watch <settle-ms> <program> [arguments...]");
    const int settle_ms = std::atoi(argv[1]);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) fail("cannot connect to the X display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // New and mapped top-level windows are reported to whoever watches the root.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    std::set<xcb_window_t> mapped;
    double map_ms = -1, paint_ms = -1;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (paint_ms < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            if (xcb_connection_has_error(x)) fail("lost the X connection");
            if (poll(&fd, 1, 20000) <= 0) {
                kill(pid, SIGKILL);
                fail("the program painted no window within 20 s");
            }
            continue;
        }
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from creation on, so that no drawing after the map is missed; a
            // window that cannot be drawn into answers with an error, which is ignored.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            mapped.insert(map->window);
            if (map_ms < 0) map_ms = ms_since(start);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* painted = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            if (mapped.count(painted->drawable)) paint_ms = ms_since(start);
        }
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    const auto [rss, pss] = memory_of(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.1f %.1f %ld %ld\n", map_ms, paint_ms, rss, pss);
    return rss < 0 || pss < 0;
}
