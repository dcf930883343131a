/*
 * Runs two checks over a loaded level template, one for how the level is wired and one for the
 * animation names its skeletons use, and both append to one fault list. The game's gate before
 * play runs the same pair on its own copy of the template. Only when that fails, and the engine
 * keeps no sources, is the template read again to give the faults their places.
 */
#include "game/check/LevelCheck.h"

#include "engine/anim/SkeletonComponents.h"
#include "engine/content/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/TemplateReader.h"

namespace Kaveli::Quarn {

void CheckSkeletonPlayers(const engine::Object& root, const LevelWiringContext& context, ContentFaults& out) {
  std::vector<engine::Component*> all;
  root.getComponentsInChildren<engine::Component>(all, true);
  for (const engine::Component* c : all) {
    auto* player = dynamic_cast<const engine::SkeletonPlayer*>(c);
    if (!player || !player->skeletonData) continue;
    const engine::SkeletonData& data = *player->skeletonData.get();
    // An empty name is not missing here, so a skeleton may start with no animation. A queue entry
    // must name one, which is why the loop below tests for empty separately.
    auto missing = [&](const std::string& name) { return !name.empty() && !data.findAnimation(name); };
    const std::string in = " in '" + player->skeletonData.path + "'";
    if (missing(player->animationName))
      out.push_back(
          {FieldSpot(context, *c, "animationName"), "no animation '" + player->animationName + "'" + in});
    for (size_t i = 0; i < player->queue.size(); ++i)
      if (missing(player->queue[i].name) || player->queue[i].name.empty())
        out.push_back({FieldSpot(context, *c, "queue").at(i).at("name"),
                       "no animation '" + player->queue[i].name + "'" + in});
  }
}

void CheckLevelTemplate(const engine::Object& root, const LevelWiringContext& context, ContentFaults& out) {
  CheckLevelWiring(root, context, out);
  CheckSkeletonPlayers(root, context, out);
}

bool LevelTemplateCanBePlayed(engine::Engine& engine, const std::string& path,
                              const std::set<int32_t>& introIds) {
  const engine::Object* root = engine.resources().tryLoadTemplate(path);
  if (!root) return true;
  const std::string file = path + ".json";
  ContentFaults faults;
  CheckLevelTemplate(*root, LevelWiringContext{engine.resources().sources(), file, introIds}, faults);
  if (faults.empty()) return true;
  // The game does not keep where each part of a template is written; to name the faults the way the checker
  // does, the template is read once more, beside the game's own templates, keeping that.
  if (!engine.resources().sources()) {
    // The second reader and resource set are local, so the engine's own resources keep their
    // reader and templates.
    engine::ObjectTemplateReader reader;
    engine::Resources named(engine.resources().root().string(), engine.registry(), engine.assets());
    named.setTemplateReader(&reader);
    named.keepSources();
    if (const engine::Object* again = named.tryLoadTemplate(path)) {
      ContentFaults withPlaces;
      CheckLevelTemplate(*again, LevelWiringContext{named.sources(), file, introIds}, withPlaces);
      // The first list stays if the second read finds nothing, so a refusal is still logged with
      // at least one line.
      if (!withPlaces.empty()) faults = std::move(withPlaces);
    }
  }
  for (const ContentFault& f : faults)
    engine.log().write("ERROR: the level '" + path + "' cannot be played: " + f.line());
  return false;
}

}  // namespace Kaveli::Quarn
