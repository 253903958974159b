// Every sprite name the game uses has a picture in data/pictures.json: the names of the sprite registry,
// the tables, the scene values, the code's sprite constants and whatever the played game shows with
// each menu open. Every icon the mapping names exists in the installed sets and the attributed ones are
// named in the README, and no text on screen is an internal sprite or object name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/game_world.h"
#include "app/picture_map.h"
#include "app/sprite_pictures.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/json.h"
#include "shell/menu_bar.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;
using Names = std::map<std::string, std::string>;  // sprite name, where it is used

// The source folder comes in as a compile definition, so the tests find the data and code files
// whatever folder they are run from.
const fs::path kSource = IDLETHROW_SOURCE_DIR;

// Reads and parses one file. A parse error fails the test but still returns an empty document, so
// the remaining files are collected and checked in the same run.
platform::Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    platform::Result<platform::Json> json = platform::ParseJson(text.str());
    EXPECT_TRUE(json) << file << ": " << json.Error();
    return json ? json.Value() : platform::Json();
}

// Every string under a key the predicate accepts, anywhere in the document.
void CollectStrings(const platform::Json& json, const std::string& key, const std::function<bool(const std::string&)>& wanted,
                    const std::string& where, Names& out) {
    if (json.is_object()) {
        // The member's own key replaces the one passed down, so a string is judged by the nearest
        // key above it.
        for (const auto& [k, value] : json.items()) CollectStrings(value, k, wanted, where, out);
    } else if (json.is_array()) {
        // Array elements keep the key of their array: in {"icon": ["a", "b"]} both strings count
        // as being under "icon".
        for (const platform::Json& value : json) CollectStrings(value, key, wanted, where, out);
    } else if (json.is_string() && wanted(key) && !json.get<std::string>().empty()) {
        // emplace keeps the first entry, so a name used in several places is reported with the
        // place found first.
        out.emplace(json.get<std::string>(), where + " " + key);
    }
}

Names FromDataFiles() {
    Names names;
    CollectStrings(ReadJson(kSource / "data/sprites.json"), "", [](const std::string& k) { return k == "name"; },
                   "data/sprites.json", names);
    // regex_match must cover the whole key, so Sprite_Body_index is taken while a longer key that
    // merely contains it is not.
    const std::regex tableField("spt_Index|Thumnail_index|Sprite_\\w*_index");
    CollectStrings(ReadJson(kSource / "data/tables.json"), "",
                   [&](const std::string& k) { return std::regex_match(k, tableField); }, "data/tables.json", names);
    // Scene files have no fixed field names, so a key counts when it contains one of these words
    // anywhere, in either case. Such a key must hold sprite names if its value is a string;
    // numbers and flags under it are passed over by CollectStrings.
    const std::regex sceneField(".*(sprite|background|icon).*", std::regex::icase);
    for (const fs::directory_entry& file : fs::directory_iterator(kSource / "data/scene")) {
        CollectStrings(ReadJson(file.path()), "", [&](const std::string& k) { return std::regex_match(k, sceneField); },
                       file.path().lexically_relative(kSource).string(), names);
    }
    return names;
}

// The game's named sprite constants: `kSomethingSprite = "..."` and `kSomethingIcon = "..."`.
Names FromCodeConstants() {
    Names names;
    // The word Sprite or Icon must stand right before the equals sign: kBossIcon = "X" yields X as
    // group 1, while kIconSize = "X" is not matched. Empty strings do not match either, because
    // the quotes must hold at least one character.
    const std::regex constant("\\bk\\w*(?:Sprite|Icon)\\s*=\\s*\"([^\"]+)\"");
    // Only these folders are searched. A new folder with sprite constants has to be added here, or
    // its names go unchecked.
    for (const char* folder : {"state", "shell", "server", "startup", "combat", "growth", "social", "shop", "app"}) {
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string extension = file.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            // Needs a name of its own: the regex iterator below points into this string, so it has
            // to outlive the loop.
            const std::string source = text.str();
            for (std::sregex_iterator m(source.begin(), source.end(), constant), end; m != end; ++m) {
                names.emplace((*m)[1].str(), file.path().lexically_relative(kSource).string());
            }
        }
    }
    return names;
}

// The real game, played a little with every menu window opened in turn from the bar.
class PlayedGame {
  public:
    // Plays the field first and then visits the menus, calling Collect after each stage, so the
    // three result sets are complete once construction ends. The tests only read them afterwards.
    PlayedGame() {
        line_.dataDir = folder_.path().string();
        auto made = GameWorld::Create(line_);
        if (!made) {
            ADD_FAILURE() << made.Error();
            // Leaves world_ null, which the destructor checks for. The result sets stay empty, and
            // the failure is already recorded.
            return;
        }
        world_ = std::move(made).Value();
        // 240 frames of 0.025 s are 6 s of play, with a tap on the field every 8 frames, or 0.2 s:
        // 30 taps in all.
        for (int frame = 1; frame <= 240; ++frame) {
            if (frame % 8 == 0) engine::Input::PressPointer(world_->fieldTapPoint());
            Frames(1);
        }
        Collect("the field");
        MenuBar* bar = world_->scene().FindObjectOfType<MenuBar>();
        EXPECT_NE(bar, nullptr);
        for (const char* window : {"Group_Enhance", "Group_Index", "Group_Rebirth", "Group_Dungeon", "Group_Achievement",
                                   "Group_Attend", "Group_MailBox", "Group_Shop", "Group_Rank", "Group_Setting"}) {
            // A missing bar or a window without a button is passed over here; the missing bar has
            // already been reported above.
            engine::Button* button = bar ? bar->ButtonOf(window) : nullptr;
            if (button == nullptr) continue;
            engine::Input::PressPointer(button->transform().worldRect().center());
            // Half a second of game time for the window to open and fill before its contents are
            // collected.
            Frames(20);
            Collect(window);
            // The bar is looked up again after the frames have run, so the button is pressed a
            // second time only while a bar is still in the scene.
            if (world_->scene().FindObjectOfType<MenuBar>() != nullptr) {
                engine::Input::PressPointer(button->transform().worldRect().center());
                Frames(4);
            }
        }
    }
    ~PlayedGame() {
        // Runs before the members are destroyed, while the world and its data folder both still
        // exist.
        if (world_) world_->Shutdown();
    }

    const Names& sprites() const { return sprites_; }
    // Shown texts, with the window open at the time.
    const std::map<std::string, std::string>& texts() const { return texts_; }
    const std::set<std::string>& objectNames() const { return objectNames_; }

  private:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->scene().Frame(0.025f);
    }
    // Walks the whole object tree and adds to the sets, so names gathered at earlier stages stay.
    // Sprites and object names are taken from hidden objects too, since those may be shown later
    // and need a picture all the same.
    void Collect(const std::string& where) {
        std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
            objectNames_.insert(object.name());
            if (const auto* image = object.GetComponent<engine::Image>(); image && !image->sprite.empty())
                sprites_.emplace(image->sprite, "the game with " + where);
            if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>(); sprite && !sprite->sprite.empty())
                sprites_.emplace(sprite->sprite, "the game with " + where);
            // Unlike sprites, a text counts only when its component is enabled and its object is
            // active, because the test is about what a player can read on screen.
            if (const auto* text = object.GetComponent<engine::Text>();
                text && text->enabled() && object.activeInHierarchy() && !text->text.empty())
                texts_.emplace(text->text, object.name() + " with " + where);
            for (const engine::GameObject* child : object.children()) walk(*child);
        };
        for (const engine::GameObject* root : world_->scene().roots()) walk(*root);
    }

    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the world's data lies in this folder.
    testsupport::TestFolder folder_;
    CommandLine line_;
    std::unique_ptr<GameWorld> world_;
    Names sprites_;
    std::map<std::string, std::string> texts_;
    std::set<std::string> objectNames_;
};

const PictureMap& Mapping() {
    // Parsed once, on first use, and shared by the tests below. A parse error is therefore
    // reported in whichever test asks first, and the later ones work with an empty mapping.
    static const PictureMap map = [] {
        const std::optional<std::string> text = engine::Resources::LoadText(PictureMap::kResource);
        platform::Result<PictureMap> parsed = PictureMap::Parse(text.value_or(""));
        EXPECT_TRUE(parsed) << parsed.Error();
        return parsed ? parsed.Value() : PictureMap();
    }();
    return map;
}

TEST(PicturesCoverageTest, EverySpriteNameTheGameUsesHasAPicture) {
    const PlayedGame game;
    Names names = FromDataFiles();
    // merge leaves names that are already present alone, so a name found in several sources is
    // reported with its data file first, then the code, then the played game.
    names.merge(FromCodeConstants());
    // Merging moves entries out of its source, so a copy is made; the game's own list is const and
    // stays whole.
    names.merge(Names(game.sprites()));
    // Guards the loop below: a game that showed next to nothing would let it pass without having
    // checked much.
    EXPECT_GT(game.sprites().size(), 50u) << "the played game shows its pictures";
    for (const auto& [name, where] : names) EXPECT_NE(Mapping().Find(name), nullptr) << name << " (" << where << ")";

    // No internal name reaches the screen.
    for (const auto& [text, where] : game.texts()) {
        // The whole text must equal a name to fail; a sentence that merely contains one is
        // accepted.
        EXPECT_FALSE(names.contains(text)) << "a sprite name shows as text: " << text << " (" << where << ")";
        EXPECT_FALSE(game.objectNames().contains(text)) << "an object name shows as text: " << text << " (" << where << ")";
    }
}

TEST(PicturesCoverageTest, EveryIconTheMappingNamesIsInstalled) {
    const fs::path folder = IconSets::InstalledFolder();
    const IconSets sets = IconSets::Read(folder, Mapping().sets(), Mapping().icons());
    // The icon sets are installed separately from the sources, so their absence skips the test
    // instead of failing it.
    if (!sets.missingSets().empty()) {
        GTEST_SKIP() << "the icon sets are not installed in " << folder << " (scripts/setup installs them): "
                     << sets.missingSets().front();
    }
    for (const std::string& icon : Mapping().icons()) EXPECT_TRUE(sets.Has(icon)) << icon << " is in no installed set";
}

// Game Icons are CC BY: the README names each one the game draws.
TEST(PicturesCoverageTest, TheReadmeAttributesEveryIconOfTheAttributionSet) {
    std::ifstream in(kSource / "README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    // Stops here if the file was not found or is empty, rather than reporting each icon as
    // unattributed.
    ASSERT_FALSE(readme.empty());
    constexpr std::string_view kAttributed = "game:";
    for (const std::string& icon : Mapping().icons()) {
        if (!icon.starts_with(kAttributed)) continue;
        // The prefix is cut off and the rest put in backticks: game:sword is searched as `sword`.
        // The backticks keep a short name from being found inside a longer one such as
        // `broadsword`.
        const std::string name = "`" + icon.substr(kAttributed.size()) + "`";
        EXPECT_NE(readme.find(name), std::string::npos) << icon << " is not named in the README's attribution";
    }
}

}  // namespace
