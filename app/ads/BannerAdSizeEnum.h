#pragma once
// The banner size setting of the coordinator (1 and 3 are not used).
namespace VedeZerEdodoz::Scripts {

enum class BannerAdSizeEnum { Banner = 0, MediumRectangle = 2, LeaderBoard = 4, AdaptiveBanner = 5 };

}  // namespace VedeZerEdodoz::Scripts
