#pragma once

#include "playtest/Driver.h"

#include <vector>

/// Each measurement plays a newly started game and prints its figures. docs/performance.md says what they mean.
namespace vesper::measure {

// In a real window, in real time.
void launch(Driver& driver, double launchTime);
void window(Driver& driver);

// On the virtual clock.
void campaign(Driver& driver);
void drawnCampaign(Driver& driver);

/// From the moment that the next scene is asked for until it is uncovered.
bool isChangingScenes();
double percentile(std::vector<double> values, std::size_t percent);

/// Keeps the longest of the frames outside scene changes, as a share of the time that a frame had then.
class LongestFrame {
public:
    void add(double seconds);
    void print(const std::string& prefix) const;

private:
    double _seconds = 0;
    double _allowed = 1;
    int _frames = 0;
    int _framesOver = 0;
};

}  // namespace vesper::measure
