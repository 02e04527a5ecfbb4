/*
 * Checks how work handed to Background comes back to the thread that asked for it. A job given to
 * run has its answer delivered inside a later update, in the order of the jobs and only while its
 * owner lives. A job given to start has no callback, and its holder waits for the result directly.
 */
#include "platform/core/background.hpp"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace jumblix {
namespace {

TEST(Background, AnswersComeInOrderAtAnUpdateAndNeverToAnOwnerThatWent) {
  Background background;
  Lifetime life;
  Lifetime gone;
  std::vector<int> answers;
  // Atomic because the jobs count it up on another thread while the test goes on.
  std::atomic<int> begun = 0;
  for (int job = 1; job <= 3; ++job) {
    // The job number is captured by value, since the loop changes it while the job may still be
    // waiting.
    background.run<int>([job, &begun] { return ++begun, job * 10; },
                        {life, [&answers](int result) { answers.push_back(result); }});
  }
  // Held back until an answer that nobody wants is left behind it in the queue.
  std::atomic<bool> release = false;
  background.run<int>(
      [&release] {
        while (!release) std::this_thread::yield();
        return 0;
      },
      {life, [](int) {}});
  background.run<int>([&begun] { return ++begun; },
                      {gone, [&answers](int) { answers.push_back(-1); }});
  gone.end();
  EXPECT_TRUE(answers.empty()) << "never inside the call";
  // With false the update does not wait for jobs. If it did, it would hang here, as release is
  // still false.
  background.update(false);

  release = true;
  background.update(true);
  EXPECT_EQ(answers, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(begun, 3) << "the job of an owner that went before it began was spared";
}

TEST(Background, AJobThatAnAnswerGivesIsAnsweredAtALaterUpdate) {
  Background background;
  Lifetime life;
  std::vector<int> answers;
  background.run<int>([] { return 1; }, {life, [&](int first) {
                                           answers.push_back(first);
                                           background.run<int>([] { return 2; },
                                                               {life, [&](int second) {
                                                                  answers.push_back(second);
                                                                }});
                                         }});
  background.update(true);
  // The second job was queued from inside the first answer, and even an update that waits leaves
  // its answer to the next one.
  EXPECT_EQ(answers, (std::vector<int>{1}));
  background.update(true);
  EXPECT_EQ(answers, (std::vector<int>{1, 2}));
}

TEST(Background, ThoseWhoLookForTheResultThemselvesCanWaitForIt) {
  Background background;
  const auto job = background.start<std::string>([] { return std::string(1000, 'x'); });
  // No update is called: wait alone brings the job to its end, and the result is then read from
  // the job.
  background.wait(*job);
  ASSERT_TRUE(job->done());
  EXPECT_EQ(job->result->size(), 1000U);
}

}  // namespace
}  // namespace jumblix
