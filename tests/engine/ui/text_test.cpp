/*
 * Checks how text is broken into lines, shrunk, coloured, typed and revealed. Wrapping is tested
 * on TextLayout alone; the other tests use widgets on a canvas and feed keys, text and touches
 * through Input, running frames so that the widgets take them in. Lengths and limits count
 * characters, not bytes.
 */
#include "engine/core/strings.h"
#include "engine/ui/fingers.h"
#include "engine/ui/flowchart.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"
#include "scenes/kit/kit.h"

namespace Kestrune {
namespace {

using namespace Kit;
using namespace Testing;

/// The lines at size 20, joined by "|".
std::string Wrapped(const std::string& text, float width) {
    const TextLayout layout({text, Font::regular, 20, 20, true, true, {width, 1000}});
    std::u32string joined;
    for (const auto& line : layout.lines) {
        // Comparing addresses puts the bar before each line except the first.
        if (&line != layout.lines.data()) joined += '|';
        // A line is a half-open range of indices into the layout's characters. Line breaks belong
        // to neither neighbour, so an empty line shows as "||".
        for (int index = line.begin; index < line.end; ++index) joined += layout.characters[index].code;
    }
    return Strings::Encode(joined);
}

void Key(const std::string& key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    RunFrames(2);
}

void Type(const std::string& text) {
    Input::FeedText(text);
    RunFrames(1);
}

TEST(Text, WrapsAtSpacesAndBetweenChineseCharacters) {
    struct Case {
        std::string text;
        float width;
        std::string lines;
    };
    // A space stays at the end of the upper line. At 65 wide three Chinese characters of 20 fit,
    // but a comma may not begin a line, so it pulls the character before it down. Colour tags take
    // no width, and a line gets at least one character however narrow the box is.
    for (const Case& each :
         {Case{"feed the horse", 90, "feed the |horse"}, Case{"one\n\ntwo", 500, "one||two"},
          Case{"你需要更多的硬币", 65, "你需要|更多的|硬币"}, Case{"你需要，硬币", 65, "你需|要，硬|币"},
          Case{"<color=red>feed</color> the horse", 90, "feed the |horse"}, Case{"www", 1, "w|w|w"}}) {
        EXPECT_EQ(Wrapped(each.text, each.width), each.lines);
    }
}

TEST(Text, ShrinksToFitButNotBelowWhatCanBeRead) {
    Text& text = AddLabel(AddCanvas(), "text", "", Sized(130, 40), kHeading);
    text.text = "Ride";
    EXPECT_EQ(text.fittedSize(), 32);
    text.text = "Competition";
    EXPECT_THAT(text.fittedSize(), testing::AllOf(testing::Gt(20), testing::Lt(32)));
    EXPECT_FALSE(text.overflows());
    // Too long even at the floor of 20, so it overflows at that size. The emoji is the one
    // character without a glyph.
    text.text = "Cross-country competition \U0001F40E";
    EXPECT_EQ(text.fittedSize(), 20);
    EXPECT_TRUE(text.overflows());
    EXPECT_EQ(text.missingGlyphs(), 1);
}

TEST(Text, TakesOnlyWellFormedColourTagsForMarkup) {
    Text& text = AddLabel(AddCanvas(), "text", "", Fill());
    // Wrong number of colour digits, an unclosed tag, a closing tag without an opening one and an
    // unknown tag all stay visible as typed.
    for (const char* literal : {"a < b > c", "<color=#12>x", "<color=red", "x</color>", "<b>x</b>"}) {
        text.text = literal;
        EXPECT_EQ(text.plainText(), literal);
    }
    // Escape keeps the inner tags from closing or changing the blue, so only the outer pair
    // disappears.
    text.text = "<color=blue>" + Text::Escape("</color><color=red>Ada") + "</color>!";
    EXPECT_EQ(text.plainText(), "</color><color=red>Ada!");

    text.text = "<color=#ff0000>a<color=#00000000>b</color></color>c";
    const Overlay overlay = UiSystem::BuildOverlay();
    // Four vertices for "a" and four for "c". After both closing tags "c" is back to the label's
    // own colour.
    ASSERT_EQ(overlay.vertices.size(), 8u) << "the clear letter is not drawn";
    EXPECT_EQ(overlay.vertices.front().color, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(overlay.vertices.back().color, glm::u8vec4(0x43, 0x29, 0x1a, 255));
}

TEST(InputField, EditsByCharacterWhileItHasTheFocus) {
    InputField& field = AddInput(AddCanvas(), "field", "", BottomLeft(0, 0, 300, 60));
    field.characterLimit = 4;
    std::string ended;
    field.onEndEdit.Add([&](const std::string& text) { ended = text; });

    // Nothing has the focus yet, so this text must not reach the field.
    Type("no");
    TapAt({50, 30});
    Type("a小马bcd");
    // The limit of four counts characters; these four take eight bytes.
    EXPECT_EQ(field.text(), "a小马b");
    // Moves the caret before "b", so backspace removes the horse character and the next letter
    // goes in its place.
    Key("left");
    Key("backspace");
    Type("é");
    EXPECT_TRUE(Input::wantsText);

    TapAt({900, 500});
    EXPECT_EQ(ended, "a小éb");
    EXPECT_FALSE(Input::wantsText);
}

TEST(InputField, ShowsMarkupLiterallyAndKeepsALongTextInsideItsBox) {
    InputField& field = AddInput(AddCanvas(), "field", "", BottomLeft(0, 0, 300, 60));
    field.Focus();
    Type(std::string(500, 'w') + "<color=red>x");
    // The box follows the caret and shows the tail of the text, with the typed tag kept as plain
    // characters.
    EXPECT_THAT(field.textComponent->plainText(), testing::EndsWith("w<color=red>x"));
    EXPECT_FALSE(field.textComponent->overflows());

    field.SetText("");
    field.wholeNumber = true;
    Type("-1a2-.3");
    // A minus is taken only at the start; the letter, the second minus and the point are dropped.
    EXPECT_EQ(field.text(), "-123");
}

TEST(Flowchart, ABlockRunsUntilItIsStopped) {
    Text& text = AddLabel(AddCanvas(), "text", "", Fill());
    auto& writer = text.object().Add<Typewriter>();
    auto& chart = text.object().Add<Flowchart>();
    int stops = 0;
    // The variable is read when the block runs, so it may be set after the block is added. The
    // second function runs on stopping.
    chart.AddBlock("Say", {[&](Flowchart& own) { writer.Write(own.GetStringVariable("msg")); }, [&] { ++stops; }});
    chart.SetStringVariable("msg", "一二三四五六");

    chart.ExecuteBlock("Say");
    RunFrames(3);
    EXPECT_NEAR(text.visibleCharacters, 3, 1);
    RunFrames(5);
    // -1 stands for no limit: the writer has shown all six characters. The block itself goes on
    // until it is stopped, and a second stop does not call its stop function again.
    EXPECT_EQ(text.visibleCharacters, -1);
    EXPECT_TRUE(chart.IsExecuting("Say"));

    chart.StopBlock("Say");
    chart.StopBlock("Say");
    EXPECT_FALSE(chart.IsExecuting("Say"));
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace Kestrune
