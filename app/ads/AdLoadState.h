#pragma once
// Where a full-screen viewer's ad is in its life; shared by every viewer.
namespace VedeZerEdodoz::Scripts {

enum class AdLoadState { None = 0, Loading = 1, Loaded = 2, Failed = 3 };

}  // namespace VedeZerEdodoz::Scripts
