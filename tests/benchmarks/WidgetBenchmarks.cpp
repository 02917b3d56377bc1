#include "GameTypes.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/ScrollRect.h"
#include "support/EngineTest.h"
#include "support/TestLists.h"

#include <benchmark/benchmark.h>

namespace vesper {
namespace {

/// An engine whose frames go as far as the draw list.
class Frames final : public EngineTest {
public:
    Frames() : EngineTest(registerGameTypes) {
        types.components<NumberCell>();
        engine().get<Renderer>().setOutput([](const DrawList&) {});
    }

    using EngineTest::step;

private:
    void TestBody() override {}
};

/// Scrolls to and fro over the last forty rows. The number of rows should make no difference.
void recyclingListFrame(benchmark::State& state) {
    Frames frames;
    const Numbers numbers(static_cast<std::size_t>(state.range(0)));
    const auto list = makeNumberList<RecyclingNumberList>(makeCanvas(), "{'cellPrefab': 'cell'}");
    list->addDataRange(numbers.all());
    frames.step();
    const float end = list->contentRectTransform().size().y - list->viewRectTransform().size().y;
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        const int stepsFromEnd = std::abs(frame++ % 200 - 100);
        list->contentRectTransform().setAnchoredPosition({0, end - 44.f * static_cast<float>(stepsFromEnd)});
        frames.step();
    }
    state.counters["cells"] = static_cast<double>(list->cells().size());
}
BENCHMARK(recyclingListFrame)->Arg(50)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// Fifty buttons of six images each, at rest.
void busyScreenFrame(benchmark::State& state) {
    Frames frames;
    const Ref<Object> column = makeWidget("Column", makeCanvas(), {700, 1300});
    column->add<ColumnLayout>();
    for (int i = 0; i < 50; ++i) {
        const Ref<Object> row = makePanel("Row", column, {700, 26});
        row->add<CustomButton>();
        row->add<RowLayout>();
        for (int j = 0; j < 5; ++j) makePanel("Icon", row, {26, 26});
    }
    frames.step();
    for ([[maybe_unused]] auto _ : state) frames.step();
}
BENCHMARK(busyScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace vesper
