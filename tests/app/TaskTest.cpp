/*
 * Runs tasks, queues, systems and a state machine one update at a time and compares what they
 * write to a string. The fixture's `note` and `lasting` make tasks that append letters to `trace`,
 * and `run` adds a bar after each update, so "ab|b|" shows which work shared an update. `run`
 * hands the string over and leaves it empty, which lets one test run several tasks in turn.
 */
#include "app/tasks/FSM.h"
#include "app/tasks/TaskQueue.h"
#include "app/tasks/TaskSystem.h"
#include "support/EngineTest.h"

namespace vesper {

namespace {

class Tasks : public EngineTest {
protected:
    auto note(char letter) {
        return [this, letter] { trace += letter; };
    }

    /// What the task did until it finished, with "|" after each update.
    std::string run(ITask& task) {
        // Each pass adds at least the bar, so the length limit ends the loop after at most 100
        // updates even if the task never finishes.
        while (!task.finished() && trace.size() < 100) {
            step();
            task.update();
            trace += '|';
        }
        return std::exchange(trace, {});
    }

    TaskPtr lasting(int updates, char letter) {
        // The count lives in the mutable closure: with 2, the first update leaves 1 and continues,
        // the second leaves 0 and finishes.
        return std::make_shared<Task>([this, updates, letter]() mutable {
            trace += letter;
            return --updates > 0 ? TaskResult::Continue : TaskResult::Finished;
        });
    }

    std::string trace;
};

// Takes the child by value so that the coroutine frame holds its own pointer; a reference would
// dangle once the caller's temporary is gone.
Routine coYield(TaskPtr child) {
    co_yield child;
    co_yield WaitSeconds{100};
}

TEST_F(Tasks, CallbacksShareTheFirstAndLastUpdate) {
    int left = 2;
    Task task(note('s'), [&] { return left-- > 0 ? TaskResult::Continue : TaskResult::Finished; }, note('e'));
    EXPECT_EQ(run(task), "s||e|");
}

TEST_F(Tasks, AQueueFinishesOneAnUpdateAndNestsForFree) {
    const auto queue = TaskQueue::of(
        TaskQueue::of(note('a'), note('b')), TaskSystem::of(note('c'), lasting(2, 'd')),
        [&](TaskQueue& self) { self.add(note('f')); }, note('e'));
    // These four have nothing to run and cost no update, so no extra bar stands between e and f.
    // The bare bar before e is the update of the callback that adds f.
    queue->add(nullptr);
    queue->add(Routine());
    queue->add(Task::Action());
    queue->addWaitForDestroy(Ref<Object>());
    EXPECT_EQ(run(*queue), "a|b|cd|d||e|f|");
}

TEST_F(Tasks, ARoutineWaitsOnlyForTheTasksItYields) {
    CoroutineTask task(coYield(lasting(2, 'c')));
    // One update before the child's first, two of the child and two after it: the 100 seconds are
    // not waited for.
    EXPECT_EQ(run(task), "|c|c|||");
}

TEST_F(Tasks, ASystemStartsItsOwnAdditionsAnUpdateLater) {
    TaskSystem system;
    system.add([&](TaskSystem& self) { self.add(note('c')); });
    system.add(note('b'));
    EXPECT_EQ(run(system), "b|c|");
}

TEST_F(Tasks, ABarrierIsSetAnUpdateAfterTheTasksBeforeIt) {
    TaskSystem system;
    system.add(lasting(2, 'a'));
    const TaskPtr barrier = system.join();
    system.add(lasting(4, 'b'));
    // Added after the barrier, so it sees the barrier finish within the same update: a ends in the
    // second, "!" comes in the third.
    system.add([&] {
        if (barrier->finished()) trace += '!';
        return barrier->finished() ? TaskResult::Finished : TaskResult::Continue;
    });
    EXPECT_EQ(run(system), "ab|ab|b!|b|");
}

TEST_F(Tasks, ATaskMayClearTheGroupThatRunsIt) {
    const auto clearAndRefill = [&](auto& self) {
        self.clear();
        self.add(note('n'));
    };
    EXPECT_EQ(run(*TaskQueue::of(clearAndRefill, note('x'))), "|n|");
    // In a system the cleared x still gets its turn in the running update, whereas in the queue it
    // never starts.
    EXPECT_EQ(run(*TaskSystem::of(clearAndRefill, lasting(5, 'x'))), "x|n|");
}

TEST_F(Tasks, WaitsCountScaledTime) {
    TaskQueue queue;
    queue.addWait(0.5f);
    queue.addWait(-1);
    EXPECT_EQ(run(queue), std::string(11, '|'));

    engine().clock().setTimeScale(0);
    queue.addWait(0.01f);
    // At time scale 0 the wait makes no progress, so only the length limit in `run` ends this
    // call.
    run(queue);
    EXPECT_FALSE(queue.finished());
}

/// Writes "<", "u" and ">" after its letter as it is entered, updated and left.
struct TracingState : AbstractState<std::string> {
    explicit TracingState(char letter) : letter(letter) {}

    void enter() override {
        // The mark is written before the change is requested, so a forwarding state still shows
        // that it was entered.
        owner() += {letter, '<'};
        if (forwardTo) next(*forwardTo);
    }
    void update() override { owner() += {letter, 'u'}; }
    void exit() override { owner() += {letter, '>'}; }

    char letter;
    std::optional<int> forwardTo;
};

TEST(StateMachine, ChangesAtTheNextUpdate) {
    std::string trace;
    FSM<std::string, TracingState> machine(trace);
    machine.Add(0, std::make_unique<TracingState>('a'));
    machine.Add(1, std::make_unique<TracingState>('b'));
    EXPECT_THROW(machine.Add(1, std::make_unique<TracingState>('c')), std::invalid_argument);
    machine.setInitialKey(1);
    const auto update = [&] {
        machine.update();
        return std::exchange(trace, {});
    };

    EXPECT_EQ(update(), "b<bu");
    EXPECT_FALSE(machine.currentState()->next(1));
    EXPECT_TRUE(machine.currentState()->next(0));
    // Refused because the change to 0 is already pending.
    EXPECT_FALSE(machine.currentState()->next(0));
    EXPECT_EQ(update(), "b>a<au");

    // No state has key 7. The current state is gone at once, but a's exit waits for the next
    // update, which then enters key 1, the initial one.
    machine.changeState(7);
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(update(), "a>b<bu");

    machine.currentState()->forwardTo = 0;
    // With false, b is left and entered again although it is current. Its `enter` then forwards to
    // 0, so b is left without an update and a is updated instead.
    machine.changeState(1, false);
    EXPECT_EQ(update(), "b>b<b>a<au");
}

}  // namespace

}  // namespace vesper
