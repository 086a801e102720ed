/*
 * Checks the multipart/form-data bodies built by MultipartForm, and by ProfileForm on top of it,
 * in memory and without a server. Parts are added first and laid out only when Body is called with
 * a boundary, so most tests pass a fixed one and can compare or search the exact text.
 */
#include "backend/MultipartForm.h"
#include "backend/ProfileForm.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

// Has the shape NewBoundary produces, ten hyphens and 32 hex digits, but is constant.
const std::string Boundary = "----------0123456789abcdef0123456789abcdef";

} // namespace

TEST(MultipartForm, BodyLaysOutTextAndFilePartsByteForByte) {
    MultipartForm form;
    form.AddField("firstname", "Ana");
    // The length 7 is given because the data holds a zero byte, at which a string made from the
    // plain literal would end after two bytes. The line break inside must come through unchanged.
    form.AddFile("profilepic", std::string("\xFF\xD8\0\r\n\xFF\xD9", 7), "me.jpg", "image/jpeg");
    form.AddField("unit_type", "metric");

    const std::string expected =
        "--" + Boundary + "\r\n"
        "Content-Disposition: form-data; name=\"firstname\"\r\n"
        "\r\n"
        "Ana\r\n"
        "--" + Boundary + "\r\n"
        "Content-Disposition: form-data; name=\"profilepic\"; filename=\"me.jpg\";\r\n"
        "Content-Type: image/jpeg\r\n"
        "\r\n" +
        std::string("\xFF\xD8\0\r\n\xFF\xD9", 7) + "\r\n"
        "--" + Boundary + "\r\n"
        "Content-Disposition: form-data; name=\"unit_type\"\r\n"
        "\r\n"
        "metric\r\n"
        "--" + Boundary + "--\r\n";
    EXPECT_EQ(form.Body(Boundary), expected);
}

TEST(MultipartForm, EmptyFormIsTheClosingLineAlone) {
    // An empty form starts with a line break before its closing line, while a form with parts
    // starts directly with the hyphens.
    EXPECT_EQ(MultipartForm().Body(Boundary), "\r\n--" + Boundary + "--\r\n");
    EXPECT_EQ(ProfileForm{}.ToMultipart().Body(Boundary), "\r\n--" + Boundary + "--\r\n");
}

TEST(MultipartForm, FilePartFallsBackToPartNameAndOctetStream) {
    MultipartForm form;
    // An empty file name is replaced by the part name, and an empty type by
    // application/octet-stream.
    form.AddFile("doc", "x", "", "");
    EXPECT_NE(form.Body(Boundary).find("name=\"doc\"; filename=\"doc\";\r\nContent-Type: application/octet-stream\r\n"),
              std::string::npos);
}

TEST(MultipartForm, FileNameKeepsOnlyItsLastSegmentWithoutQuotesOrLineBreaks) {
    struct Case {
        const char* given;
        // Either kind of slash ends a directory. A quote left in would close the filename value
        // early, and a line break would start a new header line.
        const char* sent;
    } cases[] = {
        {"photo.jpg", "photo.jpg"},
        {"/sdcard/DCIM/photo.jpg", "photo.jpg"},
        {"C:\\Users\\me\\photo.jpg", "photo.jpg"},
        {"../../etc/passwd", "passwd"},
        {"a\"; name=\"x.jpg", "a; name=x.jpg"},
        {"pic.jpg\r\nX-Injected: 1", "pic.jpgX-Injected: 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MultipartForm::SafeFileName(c.given), c.sent) << c.given;
        // Goes through AddFile as well, to show that the form applies SafeFileName itself.
        MultipartForm form;
        form.AddFile("profilepic", "x", c.given, "image/jpeg");
        EXPECT_NE(form.Body(Boundary).find(std::string("; filename=\"") + c.sent + "\";\r\n"), std::string::npos)
            << c.given;
    }
}

TEST(MultipartForm, BoundaryIsTenHyphensAndANewLowerCaseGuid) {
    const std::regex shape("-{10}[0-9a-f]{32}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string boundary = MultipartForm::NewBoundary();
        EXPECT_TRUE(std::regex_match(boundary, shape)) << boundary;
        seen.insert(boundary);
    }
    // The set drops duplicates, so 20 entries mean that all 20 boundaries differ.
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(MultipartForm::ContentType("--b"), "multipart/form-data; boundary=--b");
}

TEST(ProfileForm, WritesOnlyNonEmptyTextsInFormOrderWithThePictureBeforeTheUnits) {
    ProfileForm profile;
    profile.firstName = "Ana";
    profile.email = "ana@example.com";
    profile.gender = "female";
    profile.image = "JPEG";
    profile.imageName = "avatar.jpg";
    profile.unitType = "imperial";
    const MultipartForm form = profile.ToMultipart();
    EXPECT_EQ(form.PartCount(), 5u);
    const std::string body = form.Body(Boundary);
    std::vector<std::size_t> at;
    for (const char* name : {"\"firstname\"", "\"email\"", "\"gender\"", "\"profilepic\"", "\"unit_type\""})
        at.push_back(body.find(name));
    // Must come before the order check: npos is the largest value, so a missing last part would
    // still look sorted.
    for (std::size_t i = 0; i < at.size(); ++i) ASSERT_NE(at[i], std::string::npos) << i;
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(body.find("\"lastname\""), std::string::npos);
}

TEST(ProfileForm, PictureWithoutFileNameSendsNoPicturePart) {
    ProfileForm profile;
    // A picture is sent only with a file name; image bytes alone add no part.
    profile.image = "JPEG";
    EXPECT_TRUE(profile.ToMultipart().Empty());
}
