#include "sections/XfoilRun.h"

#include "text/Refusal.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A sweep takes a second or two and a retried point a fraction of one; a
// process still running after this is ended.
constexpr auto kSweepDeadline = std::chrono::seconds(20);
constexpr auto kRetryDeadline = std::chrono::seconds(5);
// Viscous iterations a point: a point that has not converged by then rarely
// does, and the retry starts it afresh.
constexpr int kIterations = 50;
// Retries run side by side, so many XFOIL processes at once at most.
constexpr std::size_t kMostProcesses = 8;

// Fixed notation, the shortest that reads back: XFOIL's own number reader
// takes "300000" but not "3e+05".
std::string Number(double value)
{
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// A folder of its own under the temporary folder, removed with everything
// in it when done.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tavra-xfoil-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw Refusal("cannot make a temporary folder for XFOIL in " +
                          fs::temp_directory_path().string() + ".");
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out)
        throw Refusal("cannot write " + file.string() + " for XFOIL.");
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The shared library that keeps XFOIL's Fortran runtime from trapping
// floating-point exceptions (xfoil/NoFloatingPointTraps.cpp).
std::string NoTrapsLibrary()
{
    std::error_code error;
    if (fs::exists(TAVRA_XFOIL_NO_TRAPS_BUILT, error))
        return TAVRA_XFOIL_NO_TRAPS_BUILT;
    return TAVRA_XFOIL_NO_TRAPS_INSTALLED;
}

// One XFOIL run: the script on its standard input, its output in a log, in
// the folder (so that every file it names is short and relative).
class XfoilProcess {
public:
    XfoilProcess(const std::string& program, const fs::path& folder, const std::string& name)
        : m_log(folder / (name + ".log"))
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string script = (folder / (name + ".in")).string();
        const std::string log = m_log.string();
        const std::string where = folder.string();
        posix_spawn_file_actions_addchdir_np(&actions, where.c_str());
        posix_spawn_file_actions_addopen(&actions, 0, script.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string_view entry = *e;
            if (!entry.starts_with("LD_PRELOAD="))
                environment.emplace_back(entry);
        }
        environment.push_back("LD_PRELOAD=" + NoTrapsLibrary());
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string programCopy = program;
        char* argv[] = {programCopy.data(), nullptr};
        const int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw Refusal("cannot start XFOIL (" + program + ").");
    }
    ~XfoilProcess()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    XfoilProcess(const XfoilProcess&) = delete;
    XfoilProcess& operator=(const XfoilProcess&) = delete;

    // True once it has ended (it is then reaped); false while it runs.
    bool Ended()
    {
        if (m_pid <= 0)
            return true;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == 0)
            return false;
        m_pid = -1;
        return true;
    }
    const fs::path& Log() const { return m_log; }

private:
    pid_t m_pid = -1;
    fs::path m_log;
};

// Waits for every process, ending those still running at the deadline:
// XFOIL's boundary-layer march can loop for ever at a point far in the
// stall. What they saved until then stands; their other angles count as not
// converged.
void WaitForAll(std::vector<std::unique_ptr<XfoilProcess>>& processes,
                std::chrono::steady_clock::duration allowed)
{
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    for (;;) {
        bool running = false;
        for (auto& process : processes)
            running = !process->Ended() || running;
        if (!running || std::chrono::steady_clock::now() > deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string CoordinatesText(const std::vector<SectionPoint>& outline, const std::string& name)
{
    std::string text = name.empty() ? "SECTION" : name;
    text += '\n';
    for (const SectionPoint& p : outline)
        text += Number(p.x) + ' ' + Number(p.y) + '\n';
    return text;
}

// The script of one run: the section repanelled, viscous at the conditions,
// every converged point into the polar file, then the given points.
std::string Script(const PolarConditions& c, const std::string& polarFile,
                   const std::vector<std::string>& points)
{
    std::string script = "PLOP\nG\n\nLOAD section.dat\nPANE\nOPER\nVISC " + Number(c.reynolds) +
                         "\nMACH " + Number(c.mach) + "\nVPAR\nN " + Number(c.ncrit) +
                         "\n\nITER " + std::to_string(kIterations) + "\nPACC\n" + polarFile +
                         "\n\n";
    for (const std::string& point : points)
        script += point + '\n';
    script += "PACC\n\nQUIT\n";
    return script;
}

struct PolarTable {
    std::string header;                 // every line up to the dashes under the column names
    std::map<double, std::string> rows; // by angle, each line as XFOIL wrote it
};

std::optional<double> LeadingNumber(std::string_view line)
{
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end == line.data())
        return std::nullopt;
    return value;
}

PolarTable ReadTable(const std::string& text)
{
    PolarTable table;
    std::istringstream in(text);
    std::string line;
    bool inRows = false;
    while (std::getline(in, line)) {
        if (!inRows) {
            table.header += line + '\n';
            inRows = line.find("------") != std::string::npos;
            continue;
        }
        if (const std::optional<double> alpha = LeadingNumber(line))
            table.rows.emplace(*alpha, line);
    }
    return table;
}

bool Has(const PolarTable& table, double angle)
{
    const auto near = table.rows.lower_bound(angle - 5e-4);
    return near != table.rows.end() && std::fabs(near->first - angle) < 5e-4;
}

std::string AngleCommand(double angle) { return "ALFA " + Number(angle); }

std::string LastLines(const fs::path& log, std::size_t count)
{
    const std::string text = ReadText(log);
    std::size_t at = text.size();
    for (std::size_t n = 0; n <= count && at > 0; ++n)
        at = text.rfind('\n', at - 1);
    return text.substr(at == std::string::npos ? 0 : at + 1);
}

}  // namespace

std::string XfoilProgram()
{
    if (const char* named = std::getenv("TAVRA_XFOIL"); named != nullptr && *named != '\0')
        return named;
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const fs::path candidate = fs::path(folders.substr(0, colon)) / "xfoil";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return {};
}

XfoilPolar RunXfoilPolar(const std::vector<SectionPoint>& outline, const std::string& name,
                         const PolarConditions& conditions)
{
    const std::string program = XfoilProgram();
    if (program.empty())
        throw Refusal("computing polars needs XFOIL (Debian's package xfoil), which is not on "
                      "the PATH; install it, or give the section's polars as files.");
    ScratchFolder folder;
    WriteText(folder.Path() / "section.dat", CoordinatesText(outline, name));

    std::vector<double> upward, downward;
    const auto steps = static_cast<int>(std::lround(kPolarHighestAngle / kPolarAngleStep));
    for (int i = 0; i <= steps; ++i)
        upward.push_back(i * kPolarAngleStep);
    const auto stepsDown = static_cast<int>(std::lround(-kPolarLowestAngle / kPolarAngleStep));
    for (int i = 1; i <= stepsDown; ++i)
        downward.push_back(-i * kPolarAngleStep);

    // Every sweep starts at 0 degrees, near zero lift for these sections, where
    // the boundary layer is easiest (asking XFOIL for zero lift itself makes it
    // search for the angle, which on a thin cambered section at a higher
    // Reynolds number can run off to a lift of -17 and spoil the sweep).
    // The upper half of the upward sweep runs in a process of its own that
    // gets there in steps of two degrees, so that three processes of about
    // 20 points each share the work.
    const std::size_t half = upward.size() / 2;
    const std::vector<double> lowerUp(upward.begin(), upward.begin() + static_cast<long>(half));
    std::vector<double> upperUp;
    for (double a = 0.0; a < upward[half] - 1e-9; a += 4 * kPolarAngleStep)
        upperUp.push_back(a);
    upperUp.insert(upperUp.end(), upward.begin() + static_cast<long>(half), upward.end());
    const auto sweep = [](const std::vector<double>& angles) {
        std::vector<std::string> points;
        if (angles.front() != 0.0)
            points.push_back(AngleCommand(0.0));
        for (double a : angles)
            points.push_back(AngleCommand(a));
        return points;
    };
    const std::vector<std::pair<std::string, std::vector<double>>> sweeps{
        {"down", downward}, {"up", lowerUp}, {"high", upperUp}};
    PolarTable table;
    {
        std::vector<std::unique_ptr<XfoilProcess>> processes;
        for (const auto& [id, angles] : sweeps) {
            WriteText(folder.Path() / (id + ".in"), Script(conditions, id + ".pol", sweep(angles)));
            processes.push_back(std::make_unique<XfoilProcess>(program, folder.Path(), id));
        }
        WaitForAll(processes, kSweepDeadline);
        for (std::size_t i = 0; i < sweeps.size(); ++i) {
            PolarTable part = ReadTable(ReadText(folder.Path() / (sweeps[i].first + ".pol")));
            if (table.header.empty())
                table.header = part.header;
            table.rows.insert(part.rows.begin(), part.rows.end());
        }
        if (table.header.empty())
            throw Refusal("XFOIL gave no polar for " + name + "; the end of its output:\n" +
                          LastLines(processes[1]->Log(), 6));
    }

    // Each angle missed, again in a process of its own (a boundary layer
    // initialised afresh), from 0 degrees by the converged angle next to it
    // toward 0.
    std::vector<double> missed;
    for (const std::vector<double>* angles : {&upward, &downward})
        for (double a : *angles)
            if (!Has(table, a))
                missed.push_back(a);
    for (std::size_t first = 0; first < missed.size(); first += kMostProcesses) {
        std::vector<std::unique_ptr<XfoilProcess>> retries;
        const std::size_t last = std::min(missed.size(), first + kMostProcesses);
        for (std::size_t i = first; i < last; ++i) {
            const double a = missed[i];
            std::vector<std::string> points{AngleCommand(0.0)};
            std::optional<double> from;
            for (const auto& [angle, row] : table.rows)
                if ((a > 0.0 ? angle < a && angle >= 0.0 : angle > a && angle <= 0.0) &&
                    std::fabs(std::fmod(angle, kPolarAngleStep)) < 5e-4 &&
                    (!from || std::fabs(angle - a) < std::fabs(*from - a)))
                    from = angle;
            if (from)
                points.push_back(AngleCommand(*from));
            points.push_back(AngleCommand(a));
            const std::string id = "retry" + std::to_string(i);
            WriteText(folder.Path() / (id + ".in"), Script(conditions, id + ".pol", points));
            retries.push_back(std::make_unique<XfoilProcess>(program, folder.Path(), id));
        }
        WaitForAll(retries, kRetryDeadline);
        for (std::size_t i = first; i < last; ++i) {
            const PolarTable retry =
                ReadTable(ReadText(folder.Path() / ("retry" + std::to_string(i) + ".pol")));
            for (const auto& [angle, row] : retry.rows)
                if (std::fabs(angle - missed[i]) < 5e-4)
                    table.rows.emplace(angle, row);
        }
    }

    XfoilPolar polar;
    polar.text = table.header;
    for (const auto& [angle, row] : table.rows)
        polar.text += row + '\n';
    polar.converged = static_cast<int>(table.rows.size());
    for (double a : missed)
        polar.unconverged += Has(table, a) ? 0 : 1;
    return polar;
}
