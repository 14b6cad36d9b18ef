/*
 * Builds sequences of tweens, runs the stepped engine and checks when each step finishes and where
 * the box ends up. Named steps do no visible work: their completion callbacks write a name and a
 * time to a shared log, whose order and contents are then compared whole. Other tests move the box
 * and read its position part of the way through a step. The last ones destroy a step's target or
 * the sequence's owner while it is playing.
 */
#include "engine/tween/sequence.h"

#include "tween_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A sequence of named steps; each notes the time it completes at.
class SequenceTest : public TweenTest {
 protected:
  std::vector<std::pair<std::string, float>> log;
  Tween Step(std::string name, float seconds) {
    // The setter is empty because only the length and the completion matter. The name is captured
    // by value since the callback runs long after this function returns.
    return Tween::Float(box, 0, 1, seconds, [](float) {}).OnComplete(box, [this, name] { Note(name); });
  }
  std::function<void()> Call(std::string name) {
    return [this, name] { Note(name); };
  }
  void Note(const std::string& name) {
    // Rounding to a tenth, the length of a frame, removes the float error of summed frame times so
    // that the logs can be compared with exact equality.
    log.push_back({name, std::round(static_cast<float>(Time::Now()) * 10) / 10});
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLandOnTheirTimes) {
  Sequence s(box);
  // "a" fills 0 to 0.5 and "a'" starts with it. The interval moves the end to 0.7, where "call"
  // fires, and "b" runs from there to 1.0. The inserted items use absolute times, so "early" ends
  // at 0.1 + 0.1 = 0.2 and the length stays 1.0.
  s.Append(Step("a", 0.5f))
      .Join(Step("a'", 0.3f))
      .AppendInterval(0.2f)
      .AppendCallback(box, Call("call"))
      .Append(Step("b", 0.3f))
      .Insert(0.1f, Step("early", 0.1f))
      .InsertCallback(0.4f, box, Call("inserted call"));
  s.OnComplete(box, Call("done"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Run(2);
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"early", 0.2f},
                                                             {"a'", 0.3f},
                                                             {"inserted call", 0.4f},
                                                             {"a", 0.5f},
                                                             {"call", 0.7f},
                                                             {"b", 1.0f},
                                                             {"done", 1.0f}}));
}

TEST_F(SequenceTest, LaterStepsStartFromWhereEarlierOnesLeftOff) {
  Sequence s(box);
  s.Append(Tween::Move(box, {1, 0, 0}, 0.5f)).Append(Tween::Move(box, {1, 1, 0}, 0.5f).Ease(Ease::Linear));
  // 0.2 s into the second step of 0.5 s, linear, gives y = 0.4. x stays 1 only if that step took
  // its start when it began, not when it was built.
  Run(0.7f);
  ExpectNear(box.Position(), {1, 0.4f, 0});
  Run(0.5f);
  ExpectNear(box.Position(), {1, 1, 0});
}

TEST_F(SequenceTest, PrependIntervalDelaysEverything) {
  Sequence s(box);
  s.Append(Step("a", 0.2f)).PrependInterval(0.3f);
  Run(1);
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"a", 0.5f}}));
}

TEST_F(SequenceTest, RestartLoopsPlayEveryStepAgainFromItsStart) {
  Sequence s(box);
  s.Append(Tween::LocalMove(box, {2, 0, 0}, 0.5f)).AppendCallback(box, Call("lap")).Loops(3);
  // The third lap is 0.2 s in, so the default OutQuad gives 1 - 0.6 * 0.6 = 0.64 of 2, or 1.28. A
  // lap that started from where the last one ended would read 2.
  Run(1.2f);
  EXPECT_LT(box.LocalPosition().x, 1.5f) << "the third lap started again from 0";
  Run(1);
  ExpectNear(box.LocalPosition(), {2, 0, 0});
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"lap", 0.5f}, {"lap", 1.0f}, {"lap", 1.5f}}));
}

TEST_F(SequenceTest, YoyoPlaysTheSequenceBackwards) {
  Sequence s(box);
  s.Append(Tween::LocalMove(box, {2, 0, 0}, 0.5f).Ease(Ease::Linear))
      .Append(Tween::LocalMove(box, {2, 2, 0}, 0.5f).Ease(Ease::Linear))
      .Loops(2, LoopType::Yoyo);
  // One pass lasts 1 s, so 1.3 s is 0.7 s on the way back: 0.2 s into the second step, y = 0.8. At
  // 1.7 s it is 0.3 s into the first, x = 1.2.
  Run(1.3f);
  ExpectNear(box.LocalPosition(), {2, 0.8f, 0});
  Run(0.4f);
  ExpectNear(box.LocalPosition(), {1.2f, 0, 0});
  Run(1);
  ExpectNear(box.LocalPosition(), {0, 0, 0});
}

TEST_F(SequenceTest, AStepWhoseObjectEndsLeavesTheRestPlaying) {
  Object& doomed = scene.Create("doomed");
  Sequence s(box);
  s.Append(Tween::Scale(doomed, 2, 0.3f)).Append(Step("after", 0.3f));
  Run(0.1f);
  doomed.Destroy();
  Run(1);
  // The dead step still takes up its 0.3 s, so "after" ends at 0.6 and not earlier.
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"after", 0.6f}}));
}

TEST_F(SequenceTest, OwnerEndingEndsTheSequenceAndItsSteps) {
  Object& holder = scene.Create("holder");
  // The sequence belongs to the holder while its steps and callback are tied to the box, which
  // survives. That is why the box's ties are counted at the end.
  Sequence s(holder);
  s.Append(Step("a", 0.5f)).AppendCallback(box, Call("call"));
  Run(0.2f);
  holder.Destroy();
  Run(1);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(Playing(), 0u);
  EXPECT_EQ(box.TiedCount(), 0u) << "the steps and callbacks let go of the box";
}

}  // namespace
