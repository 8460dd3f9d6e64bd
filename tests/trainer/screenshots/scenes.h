#pragma once

// Named scenes of the screenshot program. Each area registers its own in a file named
// *_scenes.cpp in this folder:
//
//     static const SceneRegistration page1{{"transpose_opened", [](DialogDriver& d) {
//         d.openPage(1);
//     }}};
//
// The program constructs a fresh main window for every scene, runs the scene, lets the window
// settle and writes <build>/screenshots/<name>.png.

#include "dialogdriver.h"

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Scene {
    std::string name;
    std::function<void(DialogDriver&)> run;
    std::uint32_t seed = DialogDriver::kDefaultSeed;
    // Start as if the picture library were missing.
    bool withoutPictures = false;
    // A picture drawn without the window (a printed page); run is not called then.
    std::function<QImage()> picture = {};
};

inline std::vector<Scene>& registeredScenes() {
    static std::vector<Scene> scenes;
    return scenes;
}

struct SceneRegistration {
    explicit SceneRegistration(Scene scene) { registeredScenes().push_back(std::move(scene)); }
};

// The registered scenes in the order of their names.
inline std::vector<Scene>& sortedScenes() {
    auto& scenes = registeredScenes();
    std::sort(scenes.begin(), scenes.end(),
              [](const Scene& a, const Scene& b) { return a.name < b.name; });
    return scenes;
}

// Runs the scene in a fresh main window and returns what the window shows, in device pixels.
inline QImage renderScene(const Scene& scene) {
    if (scene.picture) {
        return scene.picture();
    }
    QTemporaryDir noPictures;
    DialogDriver driver(scene.seed, scene.withoutPictures ? noPictures.path() : QString());
    scene.run(driver);
    driver.flush();
    return driver->grab().toImage();
}
