// The panels' layout files as shipped: each loads, and a broken one is refused naming what is wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/resources.h"
#include "growth/growth_layout.h"
#include "platform/json.h"
#include "shell/shell_layout.h"
#include "shop/shop_layout.h"
#include "social/social_layout.h"
#include "startup/startup_layout.h"

namespace {

// Gives the five layout classes one common shape. They are reached through static functions of
// separate types, so plain function pointers let a single loop run the same checks on each.
struct Layout {
    const char* name;
    std::string_view resource;
    bool (*loads)();
    // The error of parsing `text`, empty when it parses.
    std::string (*errorOf)(const std::string& text);
};

// Fills a Layout from a class that offers kResource, Loaded() and Parse(). The lambdas capture
// nothing, which is what lets them convert to the function pointers; a new panel needs only
// another Of<...> entry in kLayouts.
template <class L>
Layout Of(const char* name) {
    return {name, L::kResource, [] { return L::Loaded().Ok(); },
            [](const std::string& text) { return L::Parse(text).Error(); }};
}

const Layout kLayouts[] = {Of<ShellLayout>("shell"), Of<StartupLayout>("startup"), Of<GrowthLayout>("growth"),
                           Of<SocialLayout>("social"), Of<ShopLayout>("shop")};

TEST(PanelLayouts, TheShippedFilesLoad) {
    for (const Layout& layout : kLayouts) EXPECT_TRUE(layout.loads()) << layout.name;
}

TEST(PanelLayouts, ABrokenFileIsRefusedNamingTheField) {
    struct Case {
        const char* what;
        void (*edit)(platform::Json& part, const std::string& box);
        const char* named;  // besides the box's name
    };
    // Each edit is made to the file's first box.
    const Case cases[] = {
        {"a missing box", [](platform::Json& part, const std::string& box) { part.erase(box); }, ""},
        {"a text for a number", [](platform::Json& part, const std::string& box) { part[box]["x"] = "left"; }, "x"},
        {"no width", [](platform::Json& part, const std::string& box) { part[box]["width"] = 0; }, "width"},
    };
    for (const Layout& layout : kLayouts) {
        const std::optional<std::string> text = engine::Resources::LoadText(layout.resource);
        ASSERT_TRUE(text.has_value()) << layout.name;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(layout.name) + ": " + c.what);
            // Parsed again for each case, so that one case's edit does not carry over into the
            // next.
            platform::Json json = platform::ParseJson(*text).Value();
            // A box is recognised by its fields, not its name: it has both "x" and "width". This
            // keeps the test independent of what each file calls its boxes.
            const auto isBox = [](const platform::Json& value) { return value.contains("x") && value.contains("width"); };
            // The files are nested two deep, parts at the top and boxes inside them, so this stops
            // at the first part that holds at least one box.
            const auto part = std::find_if(json.begin(), json.end(), [&](const platform::Json& p) {
                return std::any_of(p.begin(), p.end(), isBox);
            });
            ASSERT_NE(part, json.end());
            // Copied out before the edit, because the first case erases this very entry and the
            // name is still needed to check the error.
            const std::string name = std::find_if(part->begin(), part->end(), isBox).key();
            c.edit(*part, name);
            // The edited document goes back to text, since errorOf takes the same kind of input as
            // the shipped file.
            const std::string error = layout.errorOf(json.dump());
            ASSERT_FALSE(error.empty());
            EXPECT_NE(error.find(name), std::string::npos) << error;
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
        }
    }
}

}  // namespace
