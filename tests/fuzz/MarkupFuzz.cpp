// No text, in any box and with any settings, may take the markup readers or the layouts out of bounds.

#include "engine/core/Log.h"
#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Canvas.h"
#include "ui/text/GridFont.h"
#include "ui/text/TextCustom.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace vesper {
namespace {

/// The highest bytes stand for whole tags, which chance would take long to spell.
std::string expandTags(std::string_view bytes) {
    constexpr std::string_view tags[] = {"<ruby=", "</ruby>", "<ruby=かね>鐘楼</ruby>", "<color=#f2c36b>", "</color>"};
    std::string text;
    for (const char& byte : bytes) {
        // The cast keeps bytes above 127 from turning negative where char is signed. Byte 255
        // gives 0 and becomes the first tag, 251 gives 4 and becomes the last, and 250 gives 5,
        // past the table, so it is copied as it is. The view points into the caller's bytes, which
        // is why the loop takes references.
        const std::size_t fromTop = 255 - static_cast<unsigned char>(byte);
        text += fromTop < std::size(tags) ? tags[fromTop] : std::string_view(&byte, 1);
    }
    return text;
}

void layOut(FuzzedDataProvider& input) {
    static const AssetPtr<BitmapFont> font = gridFont();
    // Whole numbers from -8 to 120, so that zero and negative sizes are tried too. Once the input
    // has run out, each call gives -8.
    const auto number = [&] { return static_cast<float>(input.ConsumeIntegralInRange(-8, 120)); };
    const Ref<Object> object = Object::create("Text");
    object->add<Canvas>();
    object->transform().setSize({number(), number()});

    const Ref<TextCustom> text = object->add<TextCustom>();
    text->setFont(font);
    text->setFontSize(roundTo(number()));
    text->setMinSize(roundTo(number()));
    text->setMaxSize(roundTo(number()));
    text->setLineSpacing(number() / 8);
    text->setKerning(number());
    text->setRubyScale(number() / 8);
    text->setAlignment(static_cast<TextAnchor>(input.ConsumeIntegralInRange(0, 9)));
    text->setHorizontalOverflow(static_cast<HorizontalWrapMode>(input.ConsumeBool()));
    text->setVerticalOverflow(static_cast<VerticalWrapMode>(input.ConsumeBool()));
    text->setBestFit(input.ConsumeBool());
    // The text has to come last, as it takes every byte that the settings have left.
    text->setText(expandTags(input.ConsumeRemainingBytesAsString()));

    text->preferredWidth();
    text->preferredHeight();
    text->mesh();
    layOutText(Paragraphs(text->text(), *font, true), *font, text->style(), object->transform().rect());
    object->destroyImmediately();
    engine().step(0);
}

}  // namespace
}  // namespace vesper

// Nothing is compared here, so an input fails only by crashing or hanging. The platform is kept
// between inputs, while each input gets an engine of its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vesper;
    Log::setOutputEnabled(false);
    static TestPlatform platform;
    const TypeRegistry types;
    const Engine engine(platform, types);
    FuzzedDataProvider input(data, size);
    layOut(input);
    return 0;
}
