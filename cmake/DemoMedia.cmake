# Voice clips of the demo back end in each of the app's languages, spoken by espeak-ng and encoded by lame, so their lengths are real.
# Output: ${CMAKE_BINARY_DIR}/demo-media/<app version>/Audio/<voice folder>/<folder>/<clip>.mp3, the layout of
# the media base address (the demo server serves demo-media/ as its media folder).
set(DEMO_MEDIA_DIR "${CMAKE_BINARY_DIR}/demo-media")
set(DEMO_MEDIA_APP_VERSION "1.0.0" CACHE STRING "App version folder of the demo voice clips")
set(DEMO_MEDIA_MANIFESTS "${CMAKE_SOURCE_DIR}/content/demo")

find_program(ESPEAK_NG espeak-ng)
find_program(LAME lame)
if(NOT ESPEAK_NG OR NOT LAME)
  message(WARNING "espeak-ng or lame not found: the demo voice clips are not made")
  return()
endif()

# Voice folder = espeak-ng voice = manifest of its texts: the first coach's voice and the second
# coach's, in each language the app offers (the folders its languages select).
set(DEMO_MEDIA_VOICES
  "en_female=en-us+f3=voice-clips.txt" "en_male=en-us+m3=voice-clips.txt"
  "es_female=es+f3=voice-clips.es.txt" "es_male=es+m3=voice-clips.es.txt"
  "fr-CA_female=fr+f3=voice-clips.fr.txt" "fr-CA_male=fr+m3=voice-clips.fr.txt")

set(demo_clip_outputs "")
foreach(voice_entry IN LISTS DEMO_MEDIA_VOICES)
  string(REPLACE "=" ";" voice_parts "${voice_entry}")
  list(GET voice_parts 0 voice_folder)
  list(GET voice_parts 1 voice)
  list(GET voice_parts 2 manifest_name)
  set(manifest "${DEMO_MEDIA_MANIFESTS}/${manifest_name}")
  file(STRINGS "${manifest}" demo_clip_lines REGEX "^[^#].*\\|.*\\|" ENCODING UTF-8)
  foreach(line IN LISTS demo_clip_lines)
    string(REPLACE "|" ";" parts "${line}")
    list(GET parts 0 folder)
    list(GET parts 1 clip)
    list(GET parts 2 text)
    set(dir "${DEMO_MEDIA_DIR}/${DEMO_MEDIA_APP_VERSION}/Audio/${voice_folder}/${folder}")
    set(output "${dir}/${clip}.mp3")
    string(MAKE_C_IDENTIFIER "${voice_folder}_${folder}_${clip}" wav_name)
    set(wav "${CMAKE_BINARY_DIR}/demo-media-work/${wav_name}.wav")
    add_custom_command(OUTPUT "${output}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}" "${CMAKE_BINARY_DIR}/demo-media-work"
      COMMAND ${ESPEAK_NG} -v ${voice} -s 160 -w "${wav}" "${text}"
      COMMAND ${LAME} --quiet -m m -b 48 "${wav}" "${output}"
      COMMAND ${CMAKE_COMMAND} -E remove "${wav}"
      DEPENDS "${manifest}"
      COMMENT "Demo voice clip ${voice_folder}/${folder}/${clip}"
      VERBATIM)
    list(APPEND demo_clip_outputs "${output}")
  endforeach()
endforeach()
add_custom_target(demo_media ALL DEPENDS ${demo_clip_outputs})

# The intro video's music: a generated tune as long as the demo's intro video, under the media
# folder's "Videos/".
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  set(demo_music "${DEMO_MEDIA_DIR}/Videos/OB_prt01_v02e_Music.mp3")
  set(demo_music_wav "${CMAKE_BINARY_DIR}/demo-media-work/intro_music.wav")
  add_custom_command(OUTPUT "${demo_music}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${DEMO_MEDIA_DIR}/Videos" "${CMAKE_BINARY_DIR}/demo-media-work"
    COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/make-tone.py" "${demo_music_wav}" 64
    COMMAND ${LAME} --quiet -m m -b 8 "${demo_music_wav}" "${demo_music}"
    COMMAND ${CMAKE_COMMAND} -E remove "${demo_music_wav}"
    DEPENDS "${CMAKE_SOURCE_DIR}/cmake/make-tone.py"
    COMMENT "Demo intro music"
    VERBATIM)
  add_custom_target(demo_music ALL DEPENDS "${demo_music}")
endif()

# The run command builds only the app: it needs the media the demo serves, or every clip answers 404.
foreach(demo_target IN ITEMS demo_media demo_music)
  if(TARGET ${demo_target} AND TARGET stretchcoach)
    add_dependencies(stretchcoach ${demo_target})
  endif()
endforeach()
