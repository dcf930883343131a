/*
 * Loads the game's content without playing it and gathers what is wrong as faults, each with a
 * file and a JSON path. A sweep first loads every JSON file, then the configuration, the settings,
 * the main scene and the levels are checked against each other. Each stage leaves behind what
 * later ones need, such as the level count, the introduction ids and the listed premium ids. When
 * a stage cannot load its source, dependent checks are skipped, so one broken file does not set
 * off a string of false faults. PrepareCheckEngine has to run on the engine before CheckContent.
 */
#include "game/check/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/Boot.h"
#include "game/ads/AdSettings.h"
#include "game/audio/SoundController.h"
#include "game/check/LevelCheck.h"
#include "game/check/LevelWiring.h"
#include "game/core/Catalogues.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/ObjTag.h"
#include "game/ui/AppLink.h"
#include "game/ui/WinPopup.h"

namespace Kaveli::Quarn {

namespace {

namespace fs = std::filesystem;
using engine::SourceSpot;

// A load error as a fault: its own file and JSON path, its message without them.
ContentFault faultOf(const std::exception& e, const std::string& file) {
  // The spot inside the error wins over the file passed in. It is cut from the front of the
  // message because the fault already holds it.
  if (auto* ce = dynamic_cast<const engine::ContentError*>(&e)) {
    std::string message = ce->what();
    const std::string prefix = SourceSpot{ce->file(), ce->jsonPath()}.text() + ": ";
    if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
    return {{ce->file(), ce->jsonPath()}, message};
  }
  return {{file, ""}, e.what()};
}

// "Level12" -> 12; 0 for any other name.
int levelNumber(const std::string& stem) {
  const std::string prefix = "Level";
  // The length test also guarantees a character after the prefix to look at. A leading zero is
  // refused because level paths are built from plain numbers: "Level07" could never be asked for
  // as level 7.
  if (stem.size() <= prefix.size() || stem.compare(0, prefix.size(), prefix) != 0 ||
      stem[prefix.size()] == '0')
    return 0;
  int n = 0;
  for (size_t i = prefix.size(); i < stem.size(); ++i) {
    // Testing n before it grows keeps the result at 1000009 or less, far inside an int, however
    // many digits the name has.
    if (stem[i] < '0' || stem[i] > '9' || n > 100000) return 0;
    n = n * 10 + (stem[i] - '0');
  }
  return n;
}

// Serves one run: run() moves the report out at the end, and the id sets are only ever added to.
class Checker {
 public:
  explicit Checker(engine::Engine& engine) : engine_(engine), resources_(engine.resources()) {}

  ContentCheckReport run() {
    // The order matters. The story and win popup checks need the level count from checkConfig, and
    // checkLevels needs the introduction and premium ids from checkMainScene.
    sweep();
    checkConfig();
    checkSettings();
    checkMainScene();
    checkLevels();
    // A fault inside a template nested in many others is found once for each of them.
    std::set<std::string> seen;
    ContentFaults unique;
    // The fault's whole text is the key. The first of several equal ones stays, and the order of
    // discovery is kept.
    for (ContentFault& f : report_.faults)
      if (seen.insert(f.line()).second) unique.push_back(std::move(f));
    report_.faults = std::move(unique);
    return std::move(report_);
  }

 private:
  engine::Engine& engine_;
  engine::Resources& resources_;
  ContentCheckReport report_;
  GameConfig config_;
  // While this is false config_ does not hold the game's values, and checks that compare against
  // it are skipped.
  bool configLoaded_ = false;
  // Ids of the introductions in the main scene, handed to the wiring checks through context().
  std::set<int32_t> introIds_;
  // Every level id that some story names, whether or not its template exists.
  std::set<int32_t> listedPremiumIds_;
  bool mainLoaded_ = false;  // what the main scene holds is known

  void fault(SourceSpot where, std::string message) {
    report_.faults.push_back({std::move(where), std::move(message)});
  }
  // The introduction ids mean something only together with mainLoaded_: during the sweep the set
  // is still empty because nothing has been read, not because there are no introductions.
  LevelWiringContext context(const std::string& file) const {
    return LevelWiringContext{resources_.sources(), file, introIds_, mainLoaded_};
  }

  // ---- every file loads ----

  static bool isRecord(const std::string& path) {
    // rfind from position 0 is a starts-with test, so everything below Settings/ counts.
    return path == GameConfig::PATH || path.rfind("Settings/", 0) == 0;
  }

  void sweep() {
    std::vector<std::string> paths;
    std::error_code ec;
    // The error code form ends the walk on an unreadable folder instead of throwing out of the
    // check.
    for (auto it = fs::recursive_directory_iterator(resources_.root(), ec); !ec && it != fs::end(it);
         it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      fs::path rel = fs::relative(it->path(), resources_.root(), ec);
      // Resources are addressed by path without extension and with forward slashes, so
      // "LevelNormal/Level3.json" becomes "LevelNormal/Level3".
      rel.replace_extension();
      paths.push_back(rel.generic_string());
    }
    // Directory order is unspecified; sorting makes two runs over the same content report in the
    // same order.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
      ++report_.files;
      const std::string file = path + ".json";
      // The try block covers one file, so a broken one becomes a fault and the sweep goes on with
      // the next.
      try {
        // Parsing comes before the record test, so a syntax error in a record is caught here as
        // well.
        const nlohmann::json j = resources_.loadJson(path);
        if (isRecord(path)) continue;  // read and checked by their own readers below
        // An object with a top-level "bones" is taken for skeleton data; whatever remains must
        // load as a template.
        if (j.is_object() && j.contains("bones")) {
          engine_.assets().load<engine::SkeletonData>(path);
          continue;
        }
        const engine::Object& root = resources_.loadTemplate(path);
        checkSkeletonPlayers(root, file);
        checkTemplateNames(root, file);
      } catch (const std::exception& e) {
        report_.faults.push_back(faultOf(e, file));
        // The ad settings hold the account's key, which a syntax error would quote.
        if (path == Ads::AdSettings::kResourcePath)
          report_.faults.back().message = Ads::AdSettings::WithoutQuote(report_.faults.back().message);
      }
    }
  }

  // Every skeleton in a template starts with, and queues, animations its data has.
  void checkSkeletonPlayers(const engine::Object& root, const std::string& file) {
    CheckSkeletonPlayers(root, context(file), report_.faults);
  }

  // The fields that name a template the game makes copies of (a button, a page, a flying coin, the room).
  static constexpr std::pair<std::string_view, std::string_view> kTemplateFields[] = {
      {"Menu", "LevelMain"},
      {"Menu", "goProcessBarContent"},
      {"ChooseStagePopup", "itemButton"},
      {"FlyViewManager", "coinFlyObj"},
      {"FlyViewManager", "hintFlyObj"},
      {"LevelPopup", "goGroupLevel"},
      {"LevelPopup", "goItemLevel"},
      {"LevelPopup", "goItemLevelSpecial"},
      {"PremiumPopup", "goGroup"},
      {"PremiumPopup", "goItem"},
      {"ItemPremium", "itemProgress"},
      {"WinPremiumPopup", "itemProgress"},
      {"RoomMainController", "itemDecor"},
  };

  void checkTemplateNames(const engine::Object& root, const std::string& file) {
    std::vector<engine::Component*> all;
    root.getComponentsInChildren<engine::Component>(all, true);
    const LevelWiringContext ctx = context(file);
    for (engine::Component* c : all)
      for (const auto& [type, name] : kTemplateFields) {
        // Compares the exact type name, so a component of a derived type needs its own row in the
        // table.
        if (c->typeName() != type) continue;
        const engine::FieldInfo* f = c->typeInfo().findField(name);
        // The cast below is valid only for a string field. A renamed or retyped field is passed
        // over silently, so the table has to be kept in step with the components.
        if (!f || f->type->kind != engine::FieldKind::String) continue;
        const auto& path = *static_cast<const std::string*>(f->address(static_cast<void*>(c)));
        // An empty name means the field is not set and is no fault here.
        if (!path.empty() && !resources_.exists(path))
          fault(FieldSpot(ctx, *c, name), "no template '" + path + "'");
      }
  }

  // ---- configuration and settings ----

  void checkConfig() {
    const std::string file = std::string(GameConfig::PATH) + ".json";
    try {
      config_ = GameConfig::Load(resources_);
      configLoaded_ = true;
    } catch (const std::exception& e) {
      report_.faults.push_back(faultOf(e, file));
      // The checks below would only judge default values, so the load error stands alone.
      return;
    }
    // Returns whether the value can be used, so the chapter count below can skip a divisor of zero
    // or less.
    auto positive = [&](const char* name, int32_t value, const char* why) {
      if (value <= 0)
        fault({file, name}, "must be positive (" + std::string(why) + "), got " + std::to_string(value));
      return value > 0;
    };
    positive("LevelNormalCount", config_.LevelNormalCount, "the number of normal levels");
    const bool perChapter =
        positive("levelPerChapter", config_.levelPerChapter, "the level select divides the levels by it");
    positive("premiumPerChapter", config_.premiumPerChapter, "the premium popup divides the stories by it");
    positive("stepRate", config_.stepRate, "the win popup takes the level number's remainder by it");
    if (perChapter && config_.LevelNormalCount > 0) {
      // Division rounded up: 95 levels at 20 per chapter give (95 + 19) / 20 = 5 chapters, the
      // last one partly filled. Extra names are no fault, only missing ones.
      const int32_t chapters =
          (config_.LevelNormalCount + config_.levelPerChapter - 1) / config_.levelPerChapter;
      if (static_cast<int32_t>(config_.ListNameChapter.size()) < chapters)
        fault({file, "ListNameChapter"}, "names " + std::to_string(config_.ListNameChapter.size()) +
                                             " chapters, but " + std::to_string(config_.LevelNormalCount) +
                                             " levels of " + std::to_string(config_.levelPerChapter) +
                                             " make " + std::to_string(chapters));
    }
  }

  void checkSettings() {
    std::string error;
    Ads::AdSettings ads;
    if (!Ads::AdSettings::Load(resources_, ads, error))
      fault({std::string(Ads::AdSettings::kResourcePath) + ".json", ""}, error);
    std::string url;
    // Emptied so that text from the first loader cannot turn up in the second one's fault.
    error.clear();
    if (!AppLink::Load(resources_, url, error))
      fault({std::string(AppLink::kResourcePath) + ".json", ""}, error);
  }

  // ---- what the main scene holds: introductions, stories, the win popup, the sounds ----

  void checkMainScene() {
    const engine::Object* main = resources_.tryLoadTemplate(MAIN_SCENE);
    const std::string file = std::string(MAIN_SCENE) + ".json";
    if (!main) return;  // its load error is a fault already
    // Set as soon as the scene has loaded, even if its GameManager turns out to be missing; that
    // is a fault of its own.
    mainLoaded_ = true;
    const LevelWiringContext ctx = context(file);
    if (const GameManager* gm = main->getComponentInChildren<GameManager>(true)) {
      // The first introduction with an id is accepted and each later one with the same id is
      // reported at its own place in the list.
      for (size_t i = 0; i < gm->ListIntroConfig.size(); ++i)
        if (!introIds_.insert(gm->ListIntroConfig[i].Id).second)
          fault(FieldSpot(ctx, *gm, "ListIntroConfig").at(i).at("Id"),
                "a second introduction with Id " + std::to_string(gm->ListIntroConfig[i].Id));
      if (const PremiumData* stories = gm->premiumData.unchecked())
        checkStories(*stories, ctx);
      else
        fault(FieldSpot(ctx, *gm, "premiumData"), "no premium story catalogue");
    } else {
      fault({file, ""}, "no GameManager in the main scene");
    }
    if (const WinPopup* win = main->getComponentInChildren<WinPopup>(true))
      checkWinPopup(*win, ctx);
    else
      fault({file, ""}, "no WinPopup in the main scene");
    if (const SoundController* sound = main->getComponentInChildren<SoundController>(true))
      checkSounds(*sound, ctx);
    else
      fault({file, ""}, "no SoundController in the main scene");
  }

  void checkStories(const PremiumData& stories, const LevelWiringContext& ctx) {
    std::set<int32_t> ids;
    const SourceSpot list = FieldSpot(ctx, stories, "ListDataConfig");
    for (size_t i = 0; i < stories.ListDataConfig.size(); ++i) {
      const PremiumDataConfig& story = stories.ListDataConfig[i];
      const SourceSpot at = list.at(i);
      // The set is local to this catalogue: story ids must differ from one another, but may equal
      // level ids.
      if (!ids.insert(story.id).second)
        fault(at.at("id"), "a second story with id " + std::to_string(story.id));
      if (story.ListIdLevel.empty()) fault(at.at("ListIdLevel"), "the story has no level");
      // Unlocking at the last level is still possible: with 100 levels, 100 passes and 101 is a
      // fault.
      if (configLoaded_ && story.LevelUnlock > config_.LevelNormalCount)
        fault(at.at("LevelUnlock"),
              "level " + std::to_string(story.LevelUnlock) + " is past the last level (" +
                  std::to_string(config_.LevelNormalCount) + "): the story is never unlocked");
      for (size_t j = 0; j < story.ListIdLevel.size(); ++j) {
        const int32_t id = story.ListIdLevel[j];
        // Recorded before the template is looked for. A missing template is reported here, and
        // checkLevels only asks whether an existing level is listed.
        listedPremiumIds_.insert(id);
        const std::string path = ObjTag::PATHPREMIUM + std::to_string(id);
        if (!resources_.exists(path)) fault(at.at("ListIdLevel").at(j), "no template " + path);
      }
    }
  }

  void checkWinPopup(const WinPopup& win, const LevelWiringContext& ctx) {
    // A count of 0 stands for an unknown configuration; no portraits are then required and the set
    // of days stays empty.
    const int32_t count = configLoaded_ ? config_.LevelNormalCount : 0;
    // On every tenth level the portrait of block k - 1 gives way to portrait k, k = level number / 10.
    const size_t needed = count >= 10 ? static_cast<size_t>(count / 10) + 1 : 0;
    // With 95 levels the last change is at level 90, to portrait 9, so portraits 0 to 9 are
    // needed, ten in all. Below ten levels there is no change and nothing is required.
    if (win.ListAvatar.size() < needed)
      fault(FieldSpot(ctx, win, "ListAvatar"),
            "has " + std::to_string(win.ListAvatar.size()) + " portraits, but " + std::to_string(count) +
                " levels need " + std::to_string(needed) + " (level " + std::to_string((count / 10) * 10) +
                " changes to portrait " + std::to_string(count / 10) + ")");
    for (size_t i = 0; i < win.ListAvatar.size(); ++i)
      if (!win.ListAvatar[i]) fault(FieldSpot(ctx, win, "ListAvatar").at(i), "no picture");

    // Every other level tears the calendar down to the days left in its block: 10 - (level id mod 10).
    std::set<int> days;
    // Ids count from 0, so id 9 is level 10, a tenth level, and is left out. Id 0 gives 10 days
    // and id 8 gives 2, so a full block asks for 10 down to 2 and never for 1. A game of five
    // levels asks only for 10 to 6.
    for (int32_t id = 0; id < count; ++id)
      if ((id + 1) % 10 != 0) days.insert(10 - id % 10);
    const engine::SkeletonGraphic* calendar = win.calander.unchecked();
    if (!calendar || !calendar->skeletonData) {
      // A missing calendar matters only if some level would tear it; either way there is no
      // skeleton to search, so the check ends here.
      if (!days.empty()) fault(FieldSpot(ctx, win, "calander"), "no calendar skeleton");
      return;
    }
    for (int day : days) {
      const std::string name = WinPopup::CALENDAR_ANIM_PREFIX + std::to_string(day);
      // The message names the first level that plays the animation: 10 days belong to level 11 -
      // 10 = 1, and 2 days to level 9.
      if (!calendar->skeletonData->findAnimation(name))
        fault(FieldSpot(ctx, *calendar, "skeletonData"),
              "no animation '" + name + "' in '" + calendar->skeletonData.path +
                  "': the win popup plays it after level " + std::to_string(11 - day));
    }
  }

  void checkSounds(const SoundController& sound, const LevelWiringContext& ctx) {
    const std::pair<const char*, const engine::Asset<engine::AudioClip>*> clips[] = {
        {"Button", &sound.Button},
        {"LevelSuccess", &sound.LevelSuccess},
        {"StageSuccess", &sound.StageSuccess},
        {"StageFail", &sound.StageFail},
        {"DecorTransform", &sound.DecorTransform}};
    // An empty clip does not stop the game, so each gap is reported on its own and the loop
    // continues.
    for (const auto& [name, clip] : clips)
      if (!*clip) fault(FieldSpot(ctx, sound, name), "no sound: the game plays silence there");
    // Only the first track is checked, since it is the one SoundController starts with; the
    // emptiness test must come before front().
    if (sound.Listbg.empty() || !sound.Listbg.front()) fault(FieldSpot(ctx, sound, "Listbg"), "no music");
  }

  // ---- the levels ----

  void checkLevels() {
    // Keyed by number, so levels are visited and reported in ascending order, with 10 after 9 and
    // not after 1.
    std::map<int, std::string> normal, premium;
    for (auto [folder, into] : {std::pair{"LevelNormal", &normal}, std::pair{"LevelPremium", &premium}}) {
      std::error_code ec;
      // A missing folder sets the error code and yields no entries, which leaves the map empty.
      for (const auto& e : fs::directory_iterator(resources_.root() / folder, ec))
        if (e.path().extension() == ".json")
          if (int n = levelNumber(e.path().stem().string()))
            (*into)[n] = std::string(folder) + "/" + e.path().stem().string();
    }
    for (const auto& [n, path] : normal) {
      report_.levels.push_back({path, false, n});
      const std::string file = path + ".json";
      // A level gets at most one of these two faults. For a gap only the level right after it is
      // named: with levels 1, 2, 4 and 5, level 4 is reported, while 5 passes because 4 exists.
      if (configLoaded_ && n > config_.LevelNormalCount)
        fault({file, ""}, "level " + std::to_string(n) + " is never played: LevelNormalCount is " +
                              std::to_string(config_.LevelNormalCount));
      else if (n > 1 && !normal.count(n - 1))
        fault({file, ""}, "level " + std::to_string(n) + " is never reached: there is no " +
                              ObjTag::PATHNORMAL + std::to_string(n - 1) + ", where play stops");
      checkLevel(path);
      const std::string picture = ObjTag::PATHImageLevel + std::to_string(n);
      try {
        // Loading is itself the test and the sprite is not used. A failure is reported against the
        // level's file, which is where the picture is missed.
        engine_.assets().load<engine::Sprite>(picture);
      } catch (const std::exception& e) {
        fault({file, ""}, "no level picture: " + std::string(e.what()));
      }
    }
    for (const auto& [id, path] : premium) {
      report_.levels.push_back({path, true, id});
      // Without the main scene no story has been read, and every premium level would look
      // unlisted.
      if (mainLoaded_ && !listedPremiumIds_.count(id))
        fault({path + ".json", ""},
              "no premium story lists level id " + std::to_string(id) + ": it is never played");
      checkLevel(path);
    }
  }

  void checkLevel(const std::string& path) {
    // A null root means the template did not load, which the sweep has already reported for this
    // same file.
    if (const engine::Object* root = resources_.tryLoadTemplate(path))
      CheckLevelWiring(*root, context(path + ".json"), report_.faults);
  }
};

}  // namespace

void PrepareCheckEngine(engine::Engine& engine) {
  engine.log().setEcho(false);
  // Templates are built from registered types, so this has to happen before any content is loaded.
  registerAllTypes(engine);
  engine::installHeadlessPlatform(engine);
  engine::installAnimation(engine);
  engine::installTweens(engine);
  // Must precede the first load: the checks receive these sources through context() to place their
  // faults.
  engine.resources().keepSources();
}

ContentCheckReport CheckContent(engine::Engine& engine) {
  // A new Checker for every call, so no ids or faults carry over from an earlier run.
  return Checker(engine).run();
}

}  // namespace Kaveli::Quarn
