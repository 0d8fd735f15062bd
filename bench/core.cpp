/*
 * Measures two costs of the engine: stepping a world full of updating objects, and building a
 * small tree of objects from a JSON template. Both use Spinner, whose Update just turns its
 * object. The first adds it directly, while the second registers it by name, because the template
 * refers to it by text.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Component {
 public:
  // Public because the registry binds it through a member pointer; 90 holds where no template sets
  // it.
  float speed = 90;
  void Update() override { transform().Rotate(speed * world().time().deltaTime); }
};

// Target: one frame over 5,000 active objects with one updating component each within 0.5 ms.
void BM_FrameOver5000Objects(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 5000; ++i) world.CreateObject("o")->AddComponent<Spinner>();
  // One frame ahead of the timing keeps the work of the first frame out of the result.
  world.StepFrames(1);
  for (auto _ : state) world.Step(engine::Time::kFixedStep);
}
BENCHMARK(BM_FrameOver5000Objects)->Unit(benchmark::kMicrosecond);

// A root, four children and fifteen grandchildren: 20 nodes, 10 with a component.
nlohmann::json TwentyNodeTemplate() {
  nlohmann::json root = {{"name", "root"}, {"components", {{{"type", "BenchSpinner"}, {"speed", 45}}}}};
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < 4; ++i) {
    nlohmann::json child = {{"name", "c" + std::to_string(i)}, {"position", {i, 1, 0}}};
    nlohmann::json grandchildren = nlohmann::json::array();
    for (int j = 0; j < 4; ++j) {
      nlohmann::json grandchild = {{"name", "g" + std::to_string(j)}};
      // Grandchildren 0 and 2 of each child get a component; with the root's, that makes 1 + 4 * 2
      // = 9.
      if (j % 2 == 0) grandchild["components"] = {{{"type", "BenchSpinner"}, {"speed", j}}};
      grandchildren.push_back(grandchild);
    }
    child["children"] = grandchildren;
    children.push_back(child);
  }
  root["children"] = children;
  return root;
}

// Target: a 20-node template instantiated within 50 us.
void BM_Instantiate20NodeTemplate(benchmark::State& state) {
  engine::ComponentRegistry::Instance().Register<Spinner>("BenchSpinner").Field("speed", &Spinner::speed);
  nlohmann::json node = TwentyNodeTemplate();
  // The template is built with 1 + 4 + 16 = 21 nodes, and dropping one grandchild leaves the 20 to
  // be measured. Index 3 is odd, so no component goes with it.
  node["children"][0]["children"].erase(3);
  engine::World world;
  std::vector<engine::GameObject*> made;
  for (auto _ : state) {
    made.push_back(world.templates().InstantiateNode(node, nullptr, "bench"));
    // Clearing at 1000 copies bounds how far the world grows during a long run, and the paused
    // timer keeps the destruction out of the measured time.
    if (made.size() == 1000) {
      state.PauseTiming();
      for (auto* object : made) world.DestroyImmediate(object);
      made.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_Instantiate20NodeTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
