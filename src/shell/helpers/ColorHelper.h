/*
 * Unpacks 24-bit colour numbers and an opacity byte into glm vectors, and keeps a palette of
 * constants built that way during static initialisation. Being inline, each constant is one object
 * shared by the whole program.
 */
#pragma once
#include <cstdint>

#include <glm/vec4.hpp>

// The shared colours, as red, green, blue and opacity in 0..1.
struct ColorHelper {
    // Shifts and masks one byte at a time, so bits above the lowest 24 are ignored. 0xFF5252 with
    // 255 gives 1.0, 82 / 255 = about 0.32, the same again, and 1.0.
    static glm::vec4 FromBytes(std::uint32_t rgb, std::uint8_t opacity) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, opacity / 255.0f};
    }

    inline static const glm::vec4 RedColor = FromBytes(0xFF5252, 255);
    inline static const glm::vec4 GrayColor = FromBytes(0x485460, 255);
    inline static const glm::vec4 BlackColor = FromBytes(0x000000, 255);
    inline static const glm::vec4 LightGrayColor1 = FromBytes(0xD9D9D9, 255);
    inline static const glm::vec4 LightGrayColorButton = FromBytes(0xADACAC, 255);
    inline static const glm::vec4 RedColor1 = FromBytes(0xFC4650, 255);
    inline static const glm::vec4 LightGreen = FromBytes(0x00FE00, 255);
    // GrayColor's red, green and blue at about 0.51 opacity (130 / 255).
    inline static const glm::vec4 LightGrayColor = FromBytes(0x485460, 130);
    inline static const glm::vec4 LightGrayNewColor = FromBytes(0xC8CDD1, 255);
    inline static const glm::vec4 TransparentColor = FromBytes(0xFFFFFF, 0);
    inline static const glm::vec4 WhiteColor = FromBytes(0xFFFFFF, 255);
    inline static const glm::vec4 InactiveColor = FromBytes(0xFFFFFF, 128);
    // Invisible, yet the tint stays in the first three components, so this differs from
    // TransparentColor.
    inline static const glm::vec4 BronzeTransparent = FromBytes(0xFBD6CC, 0);
    inline static const glm::vec4 PurpleTransparent = FromBytes(0xD8C8FF, 0);
    inline static const glm::vec4 BlueTransparent = FromBytes(0xC2E6FA, 0);
    inline static const glm::vec4 AndroidInput = FromBytes(0xC8CDD1, 255);
};
