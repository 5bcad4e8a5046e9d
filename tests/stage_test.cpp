/*
 * Drives a Stage frame by frame with probes that log which of their handlers ran, and compares the
 * log with the expected order. A recording platform supplies the input, and a change of screen
 * fills the new one through the function given to the Stage. The last test needs no stage and
 * checks the timing of frames by plain arithmetic.
 */
#include "runtime/stage.h"

#include <gmock/gmock.h>

#include "support/fakes.h"

namespace runtime {
namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

const Sprite square{Box::fromCorner({10, 10}), {Picture{}}};

/// Logs its handlers' calls. One that has a `door` goes there when pressed, and on the back key.
class Probe final : public Object {
 public:
  Probe(Stage& stage, Log& log, std::string name, Point at, std::optional<Screen> door = {})
      : Object(stage, at, &square), log_(log), name_(std::move(name)), door_(door) {}

  using Object::arm;
  using Object::reportOverlaps;
  using Object::setCourse;

 private:
  void onScreenStart() override { note("start"); }
  void onTimer(int) override { note("timer"); }
  void onPress() override { leave("press"); }
  void onBackKey() override { leave("back"); }
  void onFrame() override { note("frame"); }
  void onOutside() override { note("outside"); }
  void onOverlap(Object&) override { note("overlap"); }
  void onDraw(DrawList&) override { note("draw"); }

  void note(const char* handler) { log_.push_back(name_ + " " + handler); }
  void leave(const char* handler) {
    note(handler);
    if (door_) stage.goTo(*door_);
  }

  Log& log_;
  std::string name_;
  std::optional<Screen> door_;
};

struct StageTest : testing::Test {
  RecordingPlatform platform;
  Log log;
  Stage stage{platform, {100, 100}, [this](Screen) { add("new", {}); }};

  Probe& add(const char* name, Point at, std::optional<Screen> door = {}) {
    stage.create<Probe>(stage, log, name, at, door);
    return *stage.instances<Probe>().back();
  }
  Log frame() {
    stage.runFrame();
    return std::exchange(log, {});
  }
};

TEST_F(StageTest, HandlersRunInTheOrderOfAFrame) {
  Probe& mover = add("a", {95, 0});
  mover.arm(0, Frames{1});
  mover.setCourse(10, 0);
  mover.reportOverlaps();
  add("b", {110, 0}).setVisible(false);
  add("only touching", {105, 10}).setVisible(false);
  // The press hits a while it still stands at 95. The step of 10 then takes it to 105, past the
  // edge at 100 and over b, while the third object shares just the line y = 10 with it. Invisible
  // objects still get their frame and overlap calls, but no draw.
  platform.inputs = {Press{{96, 1}}};

  EXPECT_EQ(frame(), (Log{"a timer", "a press", "a frame", "b frame", "only touching frame",
                          "a outside", "a overlap", "b overlap", "a draw"}));
}

TEST_F(StageTest, ATimerFallsDueOnceAndOnlyAtItsLatestTime) {
  Probe& probe = add("a", {});
  probe.arm(0, Frames{2});
  // Arming timer 0 again replaces its first time: 350 ms are 21 frames at 60 a second, and frame 2
  // passes without a call.
  probe.arm(0, inFrames(350ms));
  std::vector<int> due;
  for (int number = 1; number <= 60; ++number) {
    if (frame().front() == "a timer") due.push_back(number);
  }
  EXPECT_EQ(due, std::vector{21});
}

TEST_F(StageTest, AChangeOfScreenEndsTheOldHandlersAndUsesUpTheInput) {
  for (const Input& input : {Input{Press{{5, 5}}}, Input{BackKey{}}}) {
    stage.destroyAll<Probe>();
    add("door", {}, Screen{1});
    add("bystander", {});
    platform.inputs = {input};
    // The new object stands where the press fell, yet gets no press, and the bystander logs
    // nothing after the change.
    EXPECT_THAT(frame(), testing::ElementsAre(testing::StartsWith("door"), "new start", "new frame",
                                              "new draw"));
  }
}

TEST(Pacing, ALateWakeUpIsMadeUpForButAStallIsNot) {
  const Clock::time_point due{};
  // A frame 5 ms late still keeps the beat of a sixtieth of a second. After 2 s the count starts
  // from now, instead of some 120 frames being run in a rush.
  EXPECT_EQ(nextFrameTime(due, due + 5ms), due + 16'666'667ns);
  EXPECT_EQ(nextFrameTime(due, due + 2s), due + 2s);
}

}  // namespace
}  // namespace runtime
