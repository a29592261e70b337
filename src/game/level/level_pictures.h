#pragma once

class LevelModel;

/// Starts decoding the pictures of the level's scene and suspects, so that no frame of it has to wait for one.
void PreloadPictures(const LevelModel& level);
