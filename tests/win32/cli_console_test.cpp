// machcalc-cli.exe through the handles Windows gives a program, started as cmd.exe starts
// it (CreateProcessW, the arguments in UTF-16): to a pipe it writes UTF-8 bytes; to a
// console, characters, read back here from the console's screen; typed into a console,
// it reads characters, whatever the console's code page; and it opens files with Chinese
// names. The answers to a pipe are the oracle for the console.
//   cli_console_test.exe MACHCALC_CLI_EXE [GoogleTest options]
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "utf16/utf16.h"

namespace {

std::wstring cli_program;

// A handle closed when it goes.
struct Handle {
    HANDLE value = nullptr;
    Handle() = default;
    explicit Handle(HANDLE h) : value(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (value && value != INVALID_HANDLE_VALUE) CloseHandle(value);
    }
};

SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

// A pipe whose one end the program inherits. The test's end is not inherited: a program
// holding both ends of its input would never see its end.
struct Pipe {
    Handle read, write;
    explicit Pipe(bool test_reads) {
        CreatePipe(&read.value, &write.value, &inherited, 1 << 16);
        SetHandleInformation(test_reads ? read.value : write.value, HANDLE_FLAG_INHERIT, 0);
    }
};

// Runs machcalc-cli.exe with these standard handles and returns its exit status.
DWORD run(const std::wstring& arguments, HANDLE input, HANDLE output, HANDLE errors) {
    std::wstring command = L"\"" + cli_program + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = errors;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "CreateProcessW failed: " << GetLastError();
        return ~DWORD{0};
    }
    Handle thread(process.hThread), program(process.hProcess);
    if (WaitForSingleObject(program.value, 30000) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "machcalc-cli.exe did not end within 30 s";
        TerminateProcess(program.value, 1);
        WaitForSingleObject(program.value, INFINITE);
    }
    DWORD status = 0;
    GetExitCodeProcess(program.value, &status);
    return status;
}

void write_all(HANDLE handle, const std::string& bytes) {
    DWORD written = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::string read_all(HANDLE handle) {
    std::string bytes;
    char piece[4096];
    DWORD read = 0;
    while (ReadFile(handle, piece, sizeof piece, &read, nullptr) && read > 0) bytes.append(piece, read);
    return bytes;
}

// A pipe as standard input, holding these bytes and then its end.
struct InputPipe {
    Pipe pipe{false};
    explicit InputPipe(const std::string& bytes) {
        write_all(pipe.write.value, bytes);
        CloseHandle(pipe.write.value);
        pipe.write.value = nullptr;
    }
};

struct Answer {
    DWORD status;
    std::string output;
};

// What the program writes to a pipe, its standard error to the same pipe. The output is
// read on another thread, so that a large one cannot fill the pipe and stall the program.
Answer run_to_pipe(const std::wstring& arguments, HANDLE input) {
    Pipe output{true};
    std::string bytes;
    std::thread reader([&] { bytes = read_all(output.read.value); });
    const DWORD status = run(arguments, input, output.write.value, output.write.value);
    CloseHandle(output.write.value);
    output.write.value = nullptr;
    reader.join();
    return {status, bytes};
}

Answer run_to_pipe(const std::wstring& arguments, const std::string& input) {
    InputPipe in(input);
    return run_to_pipe(arguments, in.pipe.read.value);
}

// The test's own console, made afresh, wide enough that no answer wraps.
class ConsoleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
    }

    void SetUp() override {
        screen.value = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherited, OPEN_EXISTING, 0, nullptr);
        keyboard.value = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inherited, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(screen.value, INVALID_HANDLE_VALUE);
        ASSERT_NE(keyboard.value, INVALID_HANDLE_VALUE);
        SetConsoleScreenBufferSize(screen.value, COORD{columns, rows});
        DWORD written = 0;
        FillConsoleOutputCharacterW(screen.value, L' ', columns * rows, COORD{0, 0}, &written);
        SetConsoleCursorPosition(screen.value, COORD{0, 0});
        FlushConsoleInputBuffer(keyboard.value);
    }

    // Every character on the screen but white space: the console pads lines with blanks.
    std::wstring shown() const {
        std::wstring cells(static_cast<std::size_t>(columns) * rows, L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen.value, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, 0}, &read);
        cells.resize(read);
        return without_white_space(cells);
    }

    // Types the text on the console's keyboard, each line ended with Enter.
    void type(const std::wstring& text) const {
        std::vector<INPUT_RECORD> keys;
        for (wchar_t c : text) {
            const bool enter = c == L'\n';
            for (const BOOL down : {TRUE, FALSE}) {
                INPUT_RECORD key{};
                key.EventType = KEY_EVENT;
                key.Event.KeyEvent.bKeyDown = down;
                key.Event.KeyEvent.wRepeatCount = 1;
                key.Event.KeyEvent.wVirtualKeyCode = enter ? VK_RETURN : 0;
                key.Event.KeyEvent.uChar.UnicodeChar = enter ? L'\r' : c;
                keys.push_back(key);
            }
        }
        DWORD written = 0;
        WriteConsoleInputW(keyboard.value, keys.data(), static_cast<DWORD>(keys.size()), &written);
    }

    static std::wstring without_white_space(std::wstring text) {
        std::erase_if(text, [](wchar_t c) { return std::iswspace(c); });
        return text;
    }

    static constexpr SHORT columns = 200;
    static constexpr SHORT rows = 100;
    Handle screen, keyboard;
};

// Requests whose answers hold Chinese text: a weight line, a notice and an error.
const std::string requests = R"-({"shape":"cylinder","diameter":"50","length":"100","material":"紫铜"}
{"ramp":{"hole":"10","tool":"12","depth":"1"}}
{"shape":"cone"}
)-";
const std::string answers = R"-({"line":"材料重量= 1.748 (kg)"}
{"notice":"加工直径< 刀具直径"}
{"error":"第3行：未知的形状\"cone\"（应为\"cylinder\"、\"block\"或\"hexagon\"）"}
)-";

// A cut list as Excel saves it: a byte-order mark and CRLF line ends.
const std::string cut_list =
    "\xEF\xBB\xBF"
    "shape,diameter,bore,length,material,quantity\r\n"
    "cylinder,50,,100,紫铜,3\r\n"
    "hexagon,,,100,,2\r\n"
    "cylinder,40,30,200,铝,1\r\n";
const std::string cut_list_answer =
    "\xEF\xBB\xBF"
    "shape,diameter,bore,length,material,quantity,result,piece_kg,row_kg\r\n"
    "cylinder,50,,100,紫铜,3,材料重量= 1.748 (kg),1.748,5.244\r\n"
    "hexagon,,,100,,2,必要参数不能为空,,\r\n"
    "cylinder,40,30,200,铝,1,材料重量= 0.297 (kg),0.297,0.297\r\n"
    ",,,,,,合计,2行,5.541\r\n";

// The request file and the cut list under Chinese names, in a folder whose name has a
// space too, as a user's folders do.
class ChineseFileNames : public ::testing::Environment {
public:
    void SetUp() override {
        wchar_t temporary[MAX_PATH];
        GetTempPathW(MAX_PATH, temporary);
        folder = std::filesystem::path(temporary) / L"计算器 测试";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / L"请求.txt", std::ios::binary) << requests;
        std::ofstream(folder / L"零件清单.csv", std::ios::binary) << cut_list;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static inline std::filesystem::path folder;
};

// A file's name as cmd.exe passes it, in quotes.
std::wstring argument(const std::wstring& name) { return L"\"" + (ChineseFileNames::folder / name).wstring() + L"\""; }

std::string utf8_name(const std::wstring& name) { return machcalc::utf8((ChineseFileNames::folder / name).wstring()); }

TEST(PipeTest, AnswersAreTheirUtf8Bytes) {
    const Answer answer = run_to_pipe(L"", requests);
    EXPECT_EQ(answer.status, 2u);
    EXPECT_EQ(answer.output, answers);
}

TEST(PipeTest, FilesWithChineseNamesAreRead) {
    Answer answer = run_to_pipe(argument(L"请求.txt"), "");
    EXPECT_EQ(answer.status, 2u);
    EXPECT_EQ(answer.output, answers);

    answer = run_to_pipe(L"--cut-list " + argument(L"零件清单.csv"), "");
    EXPECT_EQ(answer.status, 0u);
    EXPECT_EQ(answer.output, cut_list_answer);

    answer = run_to_pipe(argument(L"没有的文件.txt"), "");
    EXPECT_EQ(answer.status, 2u);
    EXPECT_EQ(answer.output, "machcalc-cli：无法读取文件\"" + utf8_name(L"没有的文件.txt") + "\"\n");
}

TEST_F(ConsoleTest, AnswersShowAsTheirCharacters) {
    InputPipe in(requests);
    EXPECT_EQ(run(L"", in.pipe.read.value, screen.value, screen.value), 2u);
    EXPECT_EQ(shown(), without_white_space(machcalc::utf16(answers)));
}

TEST_F(ConsoleTest, CutListShowsWithoutItsByteOrderMark) {
    InputPipe in("");
    EXPECT_EQ(run(L"--cut-list " + argument(L"零件清单.csv"), in.pipe.read.value, screen.value, screen.value), 0u);
    EXPECT_EQ(shown(), without_white_space(machcalc::utf16(cut_list_answer.substr(3))));
}

TEST_F(ConsoleTest, TypedRequestsAreReadAsTheirCharacters) {
    // Ctrl+Z, then Enter, ends a console's input.
    type(machcalc::utf16(requests) + L"\x1A\n");
    const Answer typed = run_to_pipe(L"", keyboard.value);
    EXPECT_EQ(typed.status, 2u);
    EXPECT_EQ(typed.output, answers);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fputs("usage: cli_console_test.exe MACHCALC_CLI_EXE [GoogleTest options]\n", stderr);
        return 2;
    }
    cli_program = argv[1];
    // ctest gives the build's path as this machine spells it; under wine, drive Z: is its root.
    if (cli_program.starts_with(L'/')) {
        std::ranges::replace(cli_program, L'/', L'\\');
        cli_program.insert(0, L"Z:");
    }
    ::testing::AddGlobalTestEnvironment(new ChineseFileNames);
    return RUN_ALL_TESTS();
}
