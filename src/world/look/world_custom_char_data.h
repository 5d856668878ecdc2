#pragma once

#include <string>
#include <vector>

namespace Kestrune {

/// The eight choices of the rider's look, and where each part lies below a rider model. Kept for the whole run.
class WorldCustomCharData {
public:
    static WorldCustomCharData& instance();

    void Load();
    void Save();

    /// 1 male, 2 female. This is the profile's own `gender`, so that saving either cannot undo the other.
    int& currentGender;
    int currentBeard = 0;  ///< 0 is none.
    int currentHat = 0;    ///< 0 is none.
    int currentHair = 0;
    int currentSkinColor = 0;           ///< 0..2
    int currentHairColor = 0;           ///< 0..3, of the beard too.
    int currentEveryDayClothes = 0;     ///< 0..2
    int currentCompetitionClothes = 0;  ///< 0..6
    bool loaded = false;

    // Recorded by the first `WorldCustomChar` that starts, and never stored.

    std::string everyDayPath;
    std::string competitionPath;
    std::vector<std::string> hairPaths;
    std::vector<std::string> hatPaths;
    std::vector<std::string> beardPaths;
    std::string skinColorPath;
    std::string everyDayClothesPaths;
    std::string femaleEveryDayPath;
    std::string femaleCompetitionPath;
    std::vector<std::string> femaleHairPaths;
    std::vector<std::string> feamleHatPaths;
    std::string femaleSkinColorPath;
    std::string femaleEveryDayClothesPaths;
    std::string helmetPath;
    std::string femaleHelmetPath;

private:
    WorldCustomCharData();
};

}  // namespace Kestrune
