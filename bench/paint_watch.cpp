// Starts a program on the X display and watches it from outside, as a second X client:
// the time from exec to its first top-level window being mapped and to that window's
// first painting (the first DAMAGE the X server reports on it, i.e. the program's first
// drawing request into it), then its memory a little later. The program is not changed
// or told anything. Usage:
//   paint_watch <settle-ms> <program> [arguments...]
// Prints "map_ms paint_ms rss_kb pss_kb" and ends the program with SIGTERM. A program
// that cannot be started, ends or paints nothing within 20 s is a failure, told on
// standard error with what the program itself wrote, which is otherwise not shown.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "paint_watch: %s\n", why.c_str());
    std::exit(1);
}

// The program and its arguments, as the messages name it.
std::string command_of(char* argv[]) {
    std::string command = argv[0];
    for (char** arg = argv + 1; *arg; ++arg) command += std::string(" ") + *arg;
    return command;
}

// How an ended program ended, from its wait status.
std::string ending(int status) {
    if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

// What the program wrote, kept in a temporary file, for a failure's message.
std::string output_of(std::FILE* output) {
    std::string text;
    std::rewind(output);
    for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.empty() ? "" : "; it wrote:\n" + text;
}

// Starts the program with its standard output and error going to the file. An exec
// that fails is reported back through a pipe that a successful one closes.
pid_t start_program(char* argv[], std::FILE* output, const std::string& command) {
    int reply[2];
    if (pipe2(reply, O_CLOEXEC) != 0) fail("cannot make a pipe");
    const pid_t pid = fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        dup2(fileno(output), STDOUT_FILENO);
        dup2(fileno(output), STDERR_FILENO);
        execvp(argv[0], argv);
        const int error = errno;
        (void)!write(reply[1], &error, sizeof error);
        _exit(127);
    }
    close(reply[1]);
    int error = 0;
    const bool exec_failed = read(reply[0], &error, sizeof error) == sizeof error;
    close(reply[0]);
    if (exec_failed) {
        waitpid(pid, nullptr, 0);
        fail("cannot start " + command + ": " + std::strerror(error));
    }
    return pid;
}

// Fails if the program has ended, saying how and what it wrote.
void check_running(pid_t pid, std::FILE* output, const std::string& command, const char* when) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
        fail(command + " " + ending(status) + " " + when + output_of(output));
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
    if (xcb_connection_has_error(x)) {
        const char* display = std::getenv("DISPLAY");
        fail(std::string("cannot connect to the X display ") + (display ? display : "(DISPLAY is not set)"));
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // New and mapped top-level windows are reported to whoever watches the root.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::FILE* output = std::tmpfile();
    if (!output) fail("cannot make a temporary file for the program's output");
    const std::string command = command_of(argv + 2);
    const Clock::time_point start_time = Clock::now();
    const pid_t pid = start_program(argv + 2, output, command);
    Clock::time_point last_event = start_time;

    std::set<xcb_window_t> mapped;
    double map_ms = -1, paint_ms = -1;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (paint_ms < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            if (xcb_connection_has_error(x)) fail("lost the X connection");
            // Woken now and then to notice a program that ended without painting.
            check_running(pid, output, command, "before painting a window");
            if (ms_since(last_event) > 20000) {
                kill(pid, SIGKILL);
                fail(command + " painted no window, nothing happening on the display for 20 s" + output_of(output));
            }
            poll(&fd, 1, 50);
            continue;
        }
        last_event = Clock::now();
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
            if (map_ms < 0) map_ms = ms_since(start_time);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* painted = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            if (mapped.count(painted->drawable)) paint_ms = ms_since(start_time);
        }
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    const auto [rss, pss] = memory_of(pid);
    check_running(pid, output, command, "before its memory was read");
    if (rss < 0 || pss < 0) fail("cannot read the memory of " + command + " from /proc");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.1f %.1f %ld %ld\n", map_ms, paint_ms, rss, pss);
}
