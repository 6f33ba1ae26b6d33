// Run: bench_link [--benchmark_filter=...]
// Each benchmark reports the median of its own samples in counters ("*_median").
#include "link/Link.h"

#include "Pty.h"
#include "platform/SerialPort.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varrow::link::Link;

// The largest reply one receive is asked for in practice: a race file of 568 bytes
// with its trailing byte.
constexpr int kRaceFileBytes = 569;
// One byte's time on a 115200 baud 8N1 line: 10 bits.
constexpr auto kByteTime = std::chrono::nanoseconds(86806);

double cpuSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct LinkOnPty
{
    explicit LinkOnPty(std::chrono::milliseconds inactivity = Link::kInactivity)
        : link(inactivity,
               [path = pty.slavePath()](int) { return varrow::link::openSerialDevice(path); })
    {
        link.setPortNumber(1); // any number: the opener above picks the pseudo-terminal
        if (!link.open())
            throw std::runtime_error("cannot open the pseudo-terminal");
    }
    varrow::test::Pty pty;
    Link link;
};

// From the moment the timing system writes the last byte of a reply to the moment
// receive returns with it.
void BM_LastByteToReturn(benchmark::State &state)
{
    LinkOnPty t;
    std::vector<double> samples;
    for (auto _ : state) {
        Clock::time_point lastWrite;
        std::thread timingSystem([&] {
            t.pty.write("Connecte");
            std::this_thread::sleep_for(2ms);
            lastWrite = Clock::now();
            t.pty.write("d");
        });
        const varrow::Result<void> received = t.link.receive(9);
        const auto returned = Clock::now();
        timingSystem.join();
        if (!received)
            state.SkipWithError("the reply timed out");
        const auto latency = returned - lastWrite;
        samples.push_back(micros(latency));
        state.SetIterationTime(std::chrono::duration<double>(latency).count());
    }
    state.counters["latency_us_median"] = median(samples);
    state.counters["latency_us_max"] = *std::max_element(samples.begin(), samples.end());
}
BENCHMARK(BM_LastByteToReturn)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// CPU time the whole process spends on one real 2000 ms time-out.
enum class Silence { OpenLine, HungUpLine, ClosedLink };

void BM_TimeoutCpu(benchmark::State &state)
{
    const auto kind = static_cast<Silence>(state.range(0));
    LinkOnPty t;
    if (kind == Silence::HungUpLine)
        t.pty.close();
    if (kind == Silence::ClosedLink)
        t.link.close();
    std::vector<double> cpu;
    std::vector<double> wall;
    for (auto _ : state) {
        const double cpu0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto start = Clock::now();
        const varrow::Result<void> received = t.link.receive(1);
        wall.push_back(micros(Clock::now() - start) / 1000);
        cpu.push_back((cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1000);
        if (received)
            state.SkipWithError("a byte arrived on a silent line");
    }
    state.counters["cpu_ms_median"] = median(cpu);
    state.counters["wall_ms_median"] = median(wall);
}
BENCHMARK(BM_TimeoutCpu)
    ->ArgName("silence")
    ->Arg(int(Silence::OpenLine))
    ->Arg(int(Silence::HungUpLine))
    ->Arg(int(Silence::ClosedLink))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A whole race file: written in one go (already queued when the receive starts), or
// paced at the line's real byte rate, measured from the first byte written.
void BM_ReceiveRaceFile(benchmark::State &state)
{
    const bool throttled = state.range(0) != 0;
    LinkOnPty t;
    QByteArray file(kRaceFileBytes, '\0');
    for (int i = 0; i < kRaceFileBytes; ++i)
        file[i] = char(i * 7);
    std::vector<double> elapsed;
    std::vector<double> afterLast;
    std::vector<double> cpu;
    for (auto _ : state) {
        Clock::time_point first;
        Clock::time_point last;
        std::thread timingSystem;
        if (throttled) {
            timingSystem = std::thread([&] {
                first = Clock::now();
                for (int i = 0; i < kRaceFileBytes; ++i) {
                    std::this_thread::sleep_until(first + i * kByteTime);
                    last = Clock::now();
                    t.pty.write(file.mid(i, 1));
                }
            });
        } else {
            first = last = Clock::now();
            t.pty.write(file);
        }
        const double cpu0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const varrow::Result<void> received = t.link.receive(kRaceFileBytes);
        const auto returned = Clock::now();
        cpu.push_back((cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0) * 1000);
        if (timingSystem.joinable())
            timingSystem.join();
        if (!received || std::memcmp(t.link.buffer().data(), file.constData(), file.size()) != 0)
            state.SkipWithError("the race file did not arrive intact");
        elapsed.push_back(micros(returned - first) / 1000);
        afterLast.push_back(micros(returned - last));
        state.SetIterationTime(std::chrono::duration<double>(returned - first).count());
    }
    state.counters["total_ms_median"] = median(elapsed);
    state.counters["after_last_byte_us_median"] = median(afterLast);
    state.counters["receiver_cpu_ms_median"] = median(cpu);
}
BENCHMARK(BM_ReceiveRaceFile)
    ->ArgName("throttled")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace
