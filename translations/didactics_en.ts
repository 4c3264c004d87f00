<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>azimuth</source>
        <translation>azimuth</translation>
    </message>
    <message>
        <source>split</source>
        <translation>split</translation>
    </message>
    <message>
        <source>turning</source>
        <translation>turning</translation>
    </message>
    <message>
        <source>tilt</source>
        <translation>tilt</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>turn</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>cut-plane</source>
        <translation>cut-plane</translation>
    </message>
    <message>
        <source>range</source>
        <translation>range</translation>
    </message>
    <message>
        <source>sun-zenith</source>
        <translation>sun-zenith</translation>
    </message>
    <message>
        <source>sun-azimuth</source>
        <translation>sun-azimuth</translation>
    </message>
    <message>
        <source>view-zenith</source>
        <translation>view-zenith</translation>
    </message>
    <message>
        <source>view-azimuth</source>
        <translation>view-azimuth</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>caption</translation>
    </message>
    <message>
        <source>example</source>
        <translation>example</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>measurement</translation>
    </message>
    <message>
        <source>isolines</source>
        <translation>isolines</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>zenith</source>
        <translation>zenith</translation>
    </message>
    <message>
        <source>spin</source>
        <translation>spin</translation>
    </message>
    <message>
        <source>directivity_factor_D_R</source>
        <translation>directivity_factor_D_R</translation>
    </message>
    <message>
        <source>mean_square_f</source>
        <translation>mean_square_f</translation>
    </message>
    <message>
        <source>mean_value_d_R</source>
        <translation>mean_value_d_R</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>data_set</source>
        <translation>data_set</translation>
    </message>
    <message>
        <source>plotted_illumination_azimuth</source>
        <translation>plotted_illumination_azimuth</translation>
    </message>
    <message>
        <source>plotted_illumination_zenith</source>
        <translation>plotted_illumination_zenith</translation>
    </message>
    <message>
        <source>title</source>
        <translation>title</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>sweeps</source>
        <translation>sweeps</translation>
    </message>
    <message>
        <source>positions</source>
        <translation>positions</translation>
    </message>
    <message>
        <source>mean_grey_picture</source>
        <translation>mean_grey_picture</translation>
    </message>
    <message>
        <source>mean_grey_surface</source>
        <translation>mean_grey_surface</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>reference</translation>
    </message>
    <message>
        <source>true</source>
        <translation>true</translation>
    </message>
    <message>
        <source>false</source>
        <translation>false</translation>
    </message>
    <message>
        <source>first</source>
        <translation>first</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>spherical</source>
        <translation>spherical</translation>
    </message>
    <message>
        <source>scene units (the patch is 10 across)</source>
        <translation>scene units (the patch is 10 across)</translation>
    </message>
    <message>
        <source>grey level, 0 black .. 255 white</source>
        <translation>grey level, 0 black .. 255 white</translation>
    </message>
    <message>
        <source>Ridged relief: reflectance factor over relief amplitude, bump amplitude and shininess</source>
        <translation>Ridged relief: reflectance factor over relief amplitude, bump amplitude and shininess</translation>
    </message>
    <message>
        <source>Crossed relief: reflectance factor over relief amplitude, bump amplitude and shininess</source>
        <translation>Crossed relief: reflectance factor over relief amplitude, bump amplitude and shininess</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>reflectance factor R (1 towards the zenith)</source>
        <translation>reflectance factor R (1 towards the zenith)</translation>
    </message>
    <message>
        <source>photometer reading R × cos θv (1 towards the zenith)</source>
        <translation>photometer reading R × cos θv (1 towards the zenith)</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>GeometricAccessible</name>
    <message>
        <source>Rough surface cut at azimuth %1°. Profile along the cut: mean value dR %2, mean square %3; directivity factor DR %4.</source>
        <translation>Rough surface cut at azimuth %1°. Profile along the cut: mean value dR %2, mean square %3; directivity factor DR %4.</translation>
    </message>
    <message>
        <source>Ring: no direction measured yet.</source>
        <translation>Ring: no direction measured yet.</translation>
    </message>
    <message>
        <source>Ring: %1 of 360 degrees measured; smoothest towards %2° (%3), roughest towards %4° (%5).</source>
        <translation>Ring: %1 of 360 degrees measured; smoothest towards %2° (%3), roughest towards %4° (%5).</translation>
    </message>
    <message>
        <source>Surface: ridges A %1, mounds B %2, bumps C %3.</source>
        <translation>Surface: ridges A %1, mounds B %2, bumps C %3.</translation>
    </message>
    <message>
        <source>A reference is kept.</source>
        <translation>A reference is kept.</translation>
    </message>
    <message>
        <source>Rough surface and its cut</source>
        <translation>Rough surface and its cut</translation>
    </message>
</context>
<context>
    <name>HdrAccessible</name>
    <message>
        <source>No data set is loaded.</source>
        <translation>No data set is loaded.</translation>
    </message>
    <message>
        <source>Directional reflectance of %1. Illumination from zenith %2, azimuth %3.</source>
        <translation>Directional reflectance of %1. Illumination from zenith %2, azimuth %3.</translation>
    </message>
    <message>
        <source>The data set shows the nearest illumination it has: zenith %1, azimuth %2.</source>
        <translation>The data set shows the nearest illumination it has: zenith %1, azimuth %2.</translation>
    </message>
    <message>
        <source>The plot has no values for this illumination.</source>
        <translation>The plot has no values for this illumination.</translation>
    </message>
    <message>
        <source>A reference is kept: %1.</source>
        <translation>A reference is kept: %1.</translation>
    </message>
    <message>
        <source>Section in the plane of incidence: no values.</source>
        <translation>Section in the plane of incidence: no values.</translation>
    </message>
    <message>
        <source>Illumination zenith %1.</source>
        <translation>Illumination zenith %1.</translation>
    </message>
    <message>
        <source>Reflectance plot</source>
        <translation>Reflectance plot</translation>
    </message>
    <message>
        <source>Section chart</source>
        <translation>Section chart</translation>
    </message>
    <message>
        <source>The plot of the %1 is highest towards zenith %2, azimuth %3: %4.</source>
        <translation>The plot of the %1 is highest towards zenith %2, azimuth %3: %4.</translation>
    </message>
    <message>
        <source>Section in the plane of incidence: the %1 is highest at viewing zenith %2 (positive on the illumination&apos;s side): %3.</source>
        <translation>Section in the plane of incidence: the %1 is highest at viewing zenith %2 (positive on the illumination&apos;s side): %3.</translation>
    </message>
    <message>
        <source>It sends back %1 % of the light.</source>
        <translation>It sends back %1 % of the light.</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Mean square </source>
        <translation>Mean square </translation>
    </message>
    <message>
        <source>Mean value </source>
        <translation>Mean value </translation>
    </message>
    <message>
        <source>Directivity factor</source>
        <translation>Directivity factor</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>{option}: {problem}</source>
        <translation>{option}: {problem}</translation>
    </message>
    <message>
        <source>at most {most} values, not {count}</source>
        <translation>at most {most} values, not {count}</translation>
    </message>
    <message>
        <source>unknown option &apos;{option}&apos;</source>
        <translation>unknown option &apos;{option}&apos;</translation>
    </message>
    <message>
        <source>option --{option} needs a value</source>
        <translation>option --{option} needs a value</translation>
    </message>
    <message>
        <source>option --{option} takes no value</source>
        <translation>option --{option} takes no value</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a whole number</source>
        <translation>&apos;{text}&apos; is not a whole number</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is outside {range}</source>
        <translation>&apos;{text}&apos; is outside {range}</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a number</source>
        <translation>&apos;{text}&apos; is not a number</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not one of {choices}</source>
        <translation>&apos;{text}&apos; is not one of {choices}</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a valid integer value</source>
        <translation>&apos;{text}&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a valid time</source>
        <translation>&apos;{text}&apos; is not a valid time</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a valid floating point value</source>
        <translation>&apos;{text}&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>Cannot open file {file}</source>
        <translation>Cannot open file {file}</translation>
    </message>
    <message>
        <source>Read beyond end of file {file}</source>
        <translation>Read beyond end of file {file}</translation>
    </message>
    <message>
        <source>Read beyond end of file {file}: {detail}</source>
        <translation>Read beyond end of file {file}: {detail}</translation>
    </message>
    <message>
        <source>Cannot write file {file}</source>
        <translation>Cannot write file {file}</translation>
    </message>
    <message>
        <source>line {line}, {field}</source>
        <translation>line {line}, {field}</translation>
    </message>
    <message>
        <source>line {line}</source>
        <translation>line {line}</translation>
    </message>
    <message>
        <source>{file}, line {line}, {field}</source>
        <translation>{file}, line {line}, {field}</translation>
    </message>
    <message>
        <source>{file}, line {line}</source>
        <translation>{file}, line {line}</translation>
    </message>
    <message>
        <source>{place}: {what}</source>
        <translation>{place}: {what}</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Cannot write file {file}: {reason}</source>
        <translation>Cannot write file {file}: {reason}</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>the name holds a NUL character</translation>
    </message>
    <message>
        <source>the name is not a file name</source>
        <translation>the name is not a file name</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>it is read-only</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>it is a link to nothing</translation>
    </message>
    <message>
        <source>{some} or {last}</source>
        <translation>{some} or {last}</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a finite number</source>
        <translation>&apos;{text}&apos; is not a finite number</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is neither true nor false</source>
        <translation>&apos;{text}&apos; is neither true nor false</translation>
    </message>
    <message>
        <source>a number is expected</source>
        <translation>a number is expected</translation>
    </message>
    <message>
        <source>the number is not finite</source>
        <translation>the number is not finite</translation>
    </message>
    <message>
        <source>{value} is not a whole number</source>
        <translation>{value} is not a whole number</translation>
    </message>
    <message>
        <source>{value} is outside {range}</source>
        <translation>{value} is outside {range}</translation>
    </message>
    <message>
        <source>true or false is expected</source>
        <translation>true or false is expected</translation>
    </message>
    <message>
        <source>one of {choices} is expected</source>
        <translation>one of {choices} is expected</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>a text is expected</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>{field}: {problem}</source>
        <translation>{field}: {problem}</translation>
    </message>
    <message>
        <source>option --{option} is not one of {tool}&apos;s</source>
        <translation>option --{option} is not one of {tool}&apos;s</translation>
    </message>
    <message>
        <source>--{option}: {problem}</source>
        <translation>--{option}: {problem}</translation>
    </message>
    <message>
        <source>Cannot write folder {folder}: {reason}</source>
        <translation>Cannot write folder {folder}: {reason}</translation>
    </message>
    <message>
        <source>Cannot write folder {folder}</source>
        <translation>Cannot write folder {folder}</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>it is the root folder</source>
        <translation>it is the root folder</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>it holds other files; choose a new or an empty folder</source>
        <translation>it holds other files; choose a new or an empty folder</translation>
    </message>
    <message>
        <source>it holds other files and no {marker}; choose a new or an empty folder</source>
        <translation>it holds other files and no {marker}; choose a new or an empty folder</translation>
    </message>
    <message>
        <source>Cannot open folder {folder}</source>
        <translation>Cannot open folder {folder}</translation>
    </message>
    <message>
        <source>{option}: two values with the same hundredths</source>
        <translation>{option}: two values with the same hundredths</translation>
    </message>
    <message>
        <source>--wavebands: three wavebands, separated by commas</source>
        <translation>--wavebands: three wavebands, separated by commas</translation>
    </message>
    <message>
        <source>--wavebands: &apos;{band}&apos; is not NM:DIFFUSE:SPECULAR</source>
        <translation>--wavebands: &apos;{band}&apos; is not NM:DIFFUSE:SPECULAR</translation>
    </message>
    <message>
        <source>--wavebands: &apos;{band}&apos; reflects more light than it receives</source>
        <translation>--wavebands: &apos;{band}&apos; reflects more light than it receives</translation>
    </message>
    <message>
        <source>{where}: {tool}.{field}: {problem}</source>
        <translation>{where}: {tool}.{field}: {problem}</translation>
    </message>
    <message>
        <source>{where}: {tool}.{field}: not a setting of {tool}</source>
        <translation>{where}: {tool}.{field}: not a setting of {tool}</translation>
    </message>
    <message>
        <source>{file}: {what}</source>
        <translation>{file}: {what}</translation>
    </message>
    <message>
        <source>not a lesson: the JSON is broken at byte {byte} ({reason})</source>
        <translation>not a lesson: the JSON is broken at byte {byte} ({reason})</translation>
    </message>
    <message>
        <source>not a lesson: a lesson is one JSON object</source>
        <translation>not a lesson: a lesson is one JSON object</translation>
    </message>
    <message>
        <source>version: missing (1 is expected)</source>
        <translation>version: missing (1 is expected)</translation>
    </message>
    <message>
        <source>version: a whole number from 1 is expected</source>
        <translation>version: a whole number from 1 is expected</translation>
    </message>
    <message>
        <source>version: {version} is newer than this program reads ({newest}); a newer Didactics opens it</source>
        <translation>version: {version} is newer than this program reads ({newest}); a newer Didactics opens it</translation>
    </message>
    <message>
        <source>title: missing</source>
        <translation>title: missing</translation>
    </message>
    <message>
        <source>open: a list of tools is expected</source>
        <translation>open: a list of tools is expected</translation>
    </message>
    <message>
        <source>open: an entry is not a tool ({tools})</source>
        <translation>open: an entry is not a tool ({tools})</translation>
    </message>
    <message>
        <source>open: &apos;{entry}&apos; is not a tool ({tools})</source>
        <translation>open: &apos;{entry}&apos; is not a tool ({tools})</translation>
    </message>
    <message>
        <source>{tool}: an object of settings is expected</source>
        <translation>{tool}: an object of settings is expected</translation>
    </message>
    <message>
        <source>Cannot read file {file}</source>
        <translation>Cannot read file {file}</translation>
    </message>
    <message>
        <source>{file}: not a lesson: {bytes} bytes, a lesson holds at most {most}</source>
        <translation>{file}: not a lesson: {bytes} bytes, a lesson holds at most {most}</translation>
    </message>
    <message>
        <source>{link}: not a link to a tool</source>
        <translation>{link}: not a link to a tool</translation>
    </message>
    <message>
        <source>{link}: &apos;{name}&apos; is not a tool ({tools})</source>
        <translation>{link}: &apos;{name}&apos; is not a tool ({tools})</translation>
    </message>
    <message>
        <source>the cut cannot turn while the surface is split</source>
        <translation>the cut cannot turn while the surface is split</translation>
    </message>
    <message>
        <source>A basic unit of {side} x {side} blobs is outside 1 x 1 .. {most} x {most}</source>
        <translation>A basic unit of {side} x {side} blobs is outside 1 x 1 .. {most} x {most}</translation>
    </message>
    <message>
        <source>A composite of {side} x {side} units of {count} blobs exceeds {most} blobs</source>
        <translation>A composite of {side} x {side} units of {count} blobs exceeds {most} blobs</translation>
    </message>
    <message>
        <source>A depth map of {count} blobs is outside 0 .. {most}</source>
        <translation>A depth map of {count} blobs is outside 0 .. {most}</translation>
    </message>
    <message>
        <source>A depth map size exponent of {exponent} is outside 1 .. {most}</source>
        <translation>A depth map size exponent of {exponent} is outside 1 .. {most}</translation>
    </message>
    <message>
        <source>{count} suns are outside 0 .. {most}</source>
        <translation>{count} suns are outside 0 .. {most}</translation>
    </message>
    <message>
        <source>the positions per sweep</source>
        <translation>the positions per sweep</translation>
    </message>
    <message>
        <source>the sweeps</source>
        <translation>the sweeps</translation>
    </message>
    <message>
        <source>the time</source>
        <translation>the time</translation>
    </message>
    <message>
        <source>the position</source>
        <translation>the position</translation>
    </message>
    <message>
        <source>Invalid Data: {file}</source>
        <translation>Invalid Data: {file}</translation>
    </message>
    <message>
        <source>Invalid Data: the example measurement</source>
        <translation>Invalid Data: the example measurement</translation>
    </message>
    <message>
        <source>Invalid manifest file {file}: line {line} {what}</source>
        <translation>Invalid manifest file {file}: line {line} {what}</translation>
    </message>
    <message>
        <source>is not &quot;{first}&quot;</source>
        <translation>is not &quot;{first}&quot;</translation>
    </message>
    <message>
        <source>is missing (the run)</source>
        <translation>is missing (the run)</translation>
    </message>
    <message>
        <source>is not &quot;run&quot; and the run&apos;s name</source>
        <translation>is not &quot;run&quot; and the run&apos;s name</translation>
    </message>
    <message>
        <source>is not &quot;folder&quot;, a folder&apos;s name, its file count and checksum</source>
        <translation>is not &quot;folder&quot;, a folder&apos;s name, its file count and checksum</translation>
    </message>
    <message>
        <source>names a folder listed before</source>
        <translation>names a folder listed before</translation>
    </message>
    <message>
        <source>Invalid index file {file}: {what}</source>
        <translation>Invalid index file {file}: {what}</translation>
    </message>
    <message>
        <source>the first count</source>
        <translation>the first count</translation>
    </message>
    <message>
        <source>the second count</source>
        <translation>the second count</translation>
    </message>
    <message>
        <source>the third count</source>
        <translation>the third count</translation>
    </message>
    <message>
        <source>the first count is missing</source>
        <translation>the first count is missing</translation>
    </message>
    <message>
        <source>the second count is missing</source>
        <translation>the second count is missing</translation>
    </message>
    <message>
        <source>the third count is missing</source>
        <translation>the third count is missing</translation>
    </message>
    <message>
        <source>The data set {file} is in the folder {folder}, which a run writing data sets left unfinished</source>
        <translation>The data set {file} is in the folder {folder}, which a run writing data sets left unfinished</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Invalid manifest file {file}: it is too large</source>
        <translation>Invalid manifest file {file}: it is too large</translation>
    </message>
    <message>
        <source>Read beyond end of file; the file is empty</source>
        <translation>Read beyond end of file; the file is empty</translation>
    </message>
    <message>
        <source>Read beyond end of file; the three counts are missing</source>
        <translation>Read beyond end of file; the three counts are missing</translation>
    </message>
    <message>
        <source>the three counts are missing</source>
        <translation>the three counts are missing</translation>
    </message>
    <message>
        <source>the second and third counts are missing</source>
        <translation>the second and third counts are missing</translation>
    </message>
    <message>
        <source>every count must be at least 1</source>
        <translation>every count must be at least 1</translation>
    </message>
    <message>
        <source>the counts ask for more than {mebibytes} MiB of samples</source>
        <translation>the counts ask for more than {mebibytes} MiB of samples</translation>
    </message>
    <message>
        <source>Read beyond end of file; the counts promise {count} lines of folder names, lines 3 to {last}</source>
        <translation>Read beyond end of file; the counts promise {count} lines of folder names, lines 3 to {last}</translation>
    </message>
    <message>
        <source>it holds {got} bytes, a sample file {size}</source>
        <translation>it holds {got} bytes, a sample file {size}</translation>
    </message>
    <message>
        <source>The data set {file} does not match its manifest: folder {folder} {what}</source>
        <translation>The data set {file} does not match its manifest: folder {folder} {what}</translation>
    </message>
    <message>
        <source>is not listed in it</source>
        <translation>is not listed in it</translation>
    </message>
    <message>
        <source>holds {count} files, not the {written} it was written with</source>
        <translation>holds {count} files, not the {written} it was written with</translation>
    </message>
    <message>
        <source>holds files other than those it was written with</source>
        <translation>holds files other than those it was written with</translation>
    </message>
    <message>
        <source>Cannot open file {file} (nor {example} in the program&apos;s example folder)</source>
        <translation>Cannot open file {file} (nor {example} in the program&apos;s example folder)</translation>
    </message>
    <message>
        <source>{file}: too short for a MERL BRDF ({bytes} bytes, the header alone has 12)</source>
        <translation>{file}: too short for a MERL BRDF ({bytes} bytes, the header alone has 12)</translation>
    </message>
    <message>
        <source>{file}: a MERL BRDF of {first} x {second} x {third} samples; only 90 x 90 x 180 can be read</source>
        <translation>{file}: a MERL BRDF of {first} x {second} x {third} samples; only 90 x 90 x 180 can be read</translation>
    </message>
    <message>
        <source>{file}: {bytes} bytes where a MERL BRDF of 90 x 90 x 180 samples has {size} (the file is cut short)</source>
        <translation>{file}: {bytes} bytes where a MERL BRDF of 90 x 90 x 180 samples has {size} (the file is cut short)</translation>
    </message>
    <message>
        <source>{file}: {bytes} bytes where a MERL BRDF of 90 x 90 x 180 samples has {size} (the file is too long)</source>
        <translation>{file}: {bytes} bytes where a MERL BRDF of 90 x 90 x 180 samples has {size} (the file is too long)</translation>
    </message>
    <message>
        <source>{file}: sample {sample} of the red channel is not a finite number</source>
        <translation>{file}: sample {sample} of the red channel is not a finite number</translation>
    </message>
    <message>
        <source>{file}: sample {sample} of the green channel is not a finite number</source>
        <translation>{file}: sample {sample} of the green channel is not a finite number</translation>
    </message>
    <message>
        <source>{file}: sample {sample} of the blue channel is not a finite number</source>
        <translation>{file}: sample {sample} of the blue channel is not a finite number</translation>
    </message>
    <message>
        <source>{file}: larger than a MERL BRDF of 90 x 90 x 180 samples ({size} bytes)</source>
        <translation>{file}: larger than a MERL BRDF of 90 x 90 x 180 samples ({size} bytes)</translation>
    </message>
    <message>
        <source>{file}: too few measured directions to fill the grid: {count} of {pairs} illumination and viewing pairs lie more than {reach} degrees from any measured one</source>
        <translation>{file}: too few measured directions to fill the grid: {count} of {pairs} illumination and viewing pairs lie more than {reach} degrees from any measured one</translation>
    </message>
    <message>
        <source>No data set to write</source>
        <translation>No data set to write</translation>
    </message>
    <message>
        <source>it holds {got} bytes, the image {size}</source>
        <translation>it holds {got} bytes, the image {size}</translation>
    </message>
    <message>
        <source>more than seven numbers</source>
        <translation>more than seven numbers</translation>
    </message>
    <message>
        <source>four angles and one to three values are needed, the line has {count} numbers</source>
        <translation>four angles and one to three values are needed, the line has {count} numbers</translation>
    </message>
    <message>
        <source>{count} values where the first measurement has {first}</source>
        <translation>{count} values where the first measurement has {first}</translation>
    </message>
    <message>
        <source>illumination zenith out of range (0 to 90 degrees)</source>
        <translation>illumination zenith out of range (0 to 90 degrees)</translation>
    </message>
    <message>
        <source>viewing zenith out of range (0 to 90 degrees)</source>
        <translation>viewing zenith out of range (0 to 90 degrees)</translation>
    </message>
    <message>
        <source>illumination azimuth out of range (-360 to 360 degrees)</source>
        <translation>illumination azimuth out of range (-360 to 360 degrees)</translation>
    </message>
    <message>
        <source>viewing azimuth out of range (-360 to 360 degrees)</source>
        <translation>viewing azimuth out of range (-360 to 360 degrees)</translation>
    </message>
    <message>
        <source>{file}: more than {most} measurements</source>
        <translation>{file}: more than {most} measurements</translation>
    </message>
    <message>
        <source>{file}: no measurement in the table</source>
        <translation>{file}: no measurement in the table</translation>
    </message>
    <message>
        <source>{file}: larger than the {megabytes} MB a reflectance table may have</source>
        <translation>{file}: larger than the {megabytes} MB a reflectance table may have</translation>
    </message>
    <message>
        <source>{folder}: choose a new or empty folder for the data set</source>
        <translation>{folder}: choose a new or empty folder for the data set</translation>
    </message>
    <message>
        <source>option --{option} is given more than once</source>
        <translation>option --{option} is given more than once</translation>
    </message>
    <message>
        <source>options --{other} and --{option} are both given; one of them is meant</source>
        <translation>options --{other} and --{option} are both given; one of them is meant</translation>
    </message>
    <message>
        <source>Cannot open file {file}: {detail}</source>
        <translation>Cannot open file {file}: {detail}</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>no regular file</translation>
    </message>
    <message>
        <source>it is {kind}, not a file</source>
        <translation>it is {kind}, not a file</translation>
    </message>
    <message>
        <source>there is no folder {name}</source>
        <translation>there is no folder {name}</translation>
    </message>
    <message>
        <source>{name} is {kind}, not a folder</source>
        <translation>{name} is {kind}, not a folder</translation>
    </message>
    <message>
        <source>{name} holds no data set (Inter_dat.ttxt.txt)</source>
        <translation>{name} holds no data set (Inter_dat.ttxt.txt)</translation>
    </message>
    <message>
        <source>there is no file {name}</source>
        <translation>there is no file {name}</translation>
    </message>
    <message>
        <source>{name} is not a measurement</source>
        <translation>{name} is not a measurement</translation>
    </message>
    <message>
        <source>Cannot read file {file}: {detail}</source>
        <translation>Cannot read file {file}: {detail}</translation>
    </message>
    <message>
        <source>{maximum} is below the minimum {minimum}</source>
        <translation>{maximum} is below the minimum {minimum}</translation>
    </message>
    <message>
        <source>{file}: {count} of {total} imported values are not finite (beyond the range of the data set&apos;s numbers); no data set is made</source>
        <translation>{file}: {count} of {total} imported values are not finite (beyond the range of the data set&apos;s numbers); no data set is made</translation>
    </message>
    <message>
        <source>{entry}: one text for both languages (English and Polish texts are written {texts})</source>
        <translation>{entry}: one text for both languages (English and Polish texts are written {texts})</translation>
    </message>
    <message>
        <source>{entry}: a text is expected, or texts by language ({texts})</source>
        <translation>{entry}: a text is expected, or texts by language ({texts})</translation>
    </message>
    <message>
        <source>{entry}.{language}: not a language of the program (en, pl)</source>
        <translation>{entry}.{language}: not a language of the program (en, pl)</translation>
    </message>
    <message>
        <source>{entry}.{language}: a text is expected</source>
        <translation>{entry}.{language}: a text is expected</translation>
    </message>
    <message>
        <source>{entry}: no text in any language</source>
        <translation>{entry}: no text in any language</translation>
    </message>
    <message>
        <source>{entry}: no English text (the Polish one is shown)</source>
        <translation>{entry}: no English text (the Polish one is shown)</translation>
    </message>
    <message>
        <source>{entry}: no Polish text (the English one is shown)</source>
        <translation>{entry}: no Polish text (the English one is shown)</translation>
    </message>
    <message>
        <source>&apos;{name}&apos; is none of {models}</source>
        <translation>&apos;{name}&apos; is none of {models}</translation>
    </message>
    <message>
        <source>no parameter of {model} (it has {names})</source>
        <translation>no parameter of {model} (it has {names})</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>given twice</translation>
    </message>
    <message>
        <source>no model named</source>
        <translation>no model named</translation>
    </message>
    <message>
        <source>&apos;{word}&apos; is not PARAMETER=VALUE</source>
        <translation>&apos;{word}&apos; is not PARAMETER=VALUE</translation>
    </message>
    <message>
        <source>step {step}: {what}</source>
        <translation>step {step}: {what}</translation>
    </message>
    <message>
        <source>{file}: step {step}</source>
        <translation>{file}: step {step}</translation>
    </message>
    <message>
        <source>{file}: step {step}: {what}</source>
        <translation>{file}: step {step}: {what}</translation>
    </message>
    <message>
        <source>an object (title, notes, tools) is expected</source>
        <translation>an object (title, notes, tools) is expected</translation>
    </message>
    <message>
        <source>{entry}: not a step entry (title, notes, open, or a tool: {tools})</source>
        <translation>{entry}: not a step entry (title, notes, open, or a tool: {tools})</translation>
    </message>
    <message>
        <source>{entry}: not a lesson entry (version, title, notes, open, steps, or a tool: {tools})</source>
        <translation>{entry}: not a lesson entry (version, title, notes, open, steps, or a tool: {tools})</translation>
    </message>
    <message>
        <source>steps: a list of steps is expected</source>
        <translation>steps: a list of steps is expected</translation>
    </message>
    <message>
        <source>steps: {count} steps, a lesson holds at most {most}</source>
        <translation>steps: {count} steps, a lesson holds at most {most}</translation>
    </message>
    <message>
        <source>{file}: {bytes} bytes, more than a lesson&apos;s data file may hold ({most})</source>
        <translation>{file}: {bytes} bytes, more than a lesson&apos;s data file may hold ({most})</translation>
    </message>
    <message>
        <source>--ring: &apos;{text}&apos; gives none or full, or the quantity, twice</source>
        <translation>--ring: &apos;{text}&apos; gives none or full, or the quantity, twice</translation>
    </message>
</context>
<context>
    <name>ModelDataDialog</name>
    <message>
        <source>New model data set</source>
        <translation>New model data set</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>The model&apos;s reflectance factor (π × BRDF) towards the data set&apos;s directions, shown at once; Save… writes it as a data folder.</source>
        <translation>The model&apos;s reflectance factor (π × BRDF) towards the data set&apos;s directions, shown at once; Save… writes it as a data folder.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
</context>
<context>
    <name>PlotAccessible</name>
    <message>
        <source>%1 %2 at azimuth %3°, zenith angle %4°</source>
        <translation>%1 %2 at azimuth %3°, zenith angle %4°</translation>
    </message>
    <message>
        <source>No measurement is loaded.</source>
        <translation>No measurement is loaded.</translation>
    </message>
    <message>
        <source>Spherical plot of channel %1 nm, measurement %2.</source>
        <translation>Spherical plot of channel %1 nm, measurement %2.</translation>
    </message>
    <message>
        <source>Plot of channel %1 nm, measurement %2.</source>
        <translation>Plot of channel %1 nm, measurement %2.</translation>
    </message>
    <message>
        <source>Highest: %1. Lowest: %2.</source>
        <translation>Highest: %1. Lowest: %2.</translation>
    </message>
    <message>
        <source>A reference is kept.</source>
        <translation>A reference is kept.</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quit Didactics?</source>
        <translation>Quit Didactics?</translation>
    </message>
    <message>
        <source>Esc ends the program and closes every window.</source>
        <translation>Esc ends the program and closes every window.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Don&apos;t ask again</translation>
    </message>
    <message>
        <source>Other tool windows are open.</source>
        <translation>Other tool windows are open.</translation>
    </message>
    <message>
        <source>A kept reference would be lost.</source>
        <translation>A kept reference would be lost.</translation>
    </message>
    <message>
        <source>A lesson is open.</source>
        <translation>A lesson is open.</translation>
    </message>
</context>
<context>
    <name>ReliefDataDialog</name>
    <message>
        <source>New relief data set</source>
        <translation>New relief data set</translation>
    </message>
    <message>
        <source>Relief amplitudes (0 to 2):</source>
        <translation>Relief amplitudes (0 to 2):</translation>
    </message>
    <message>
        <source>Bump amplitudes (0 to 2):</source>
        <translation>Bump amplitudes (0 to 2):</translation>
    </message>
    <message>
        <source>Shininess (1 to 1000):</source>
        <translation>Shininess (1 to 1000):</translation>
    </message>
    <message>
        <source>Sample points per side:</source>
        <translation>Sample points per side:</translation>
    </message>
    <message>
        <source>Folder (new or empty):</source>
        <translation>Folder (new or empty):</translation>
    </message>
    <message>
        <source>Shininess: a value given twice</source>
        <translation>Shininess: a value given twice</translation>
    </message>
    <message>
        <source>HDR relief data</source>
        <translation>HDR relief data</translation>
    </message>
    <message>
        <source>Relief amplitudes</source>
        <translation>Relief amplitudes</translation>
    </message>
    <message>
        <source>Bump amplitudes</source>
        <translation>Bump amplitudes</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Shininess</translation>
    </message>
</context>
<context>
    <name>ReliefDataJob</name>
    <message>
        <source>Computing the reliefs&apos; reflectance…</source>
        <translation>Computing the reliefs&apos; reflectance…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>New relief data set</source>
        <translation>New relief data set</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>The lesson&apos;s link %1 is not followed: a lesson links only to the tools and to pages in its own folder</source>
        <translation>The lesson&apos;s link %1 is not followed: a lesson links only to the tools and to pages in its own folder</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Help page</translation>
    </message>
    <message>
        <source>Links of the page</source>
        <translation>Links of the page</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Didactics lesson|*.didactics</source>
        <translation>Didactics lesson|*.didactics</translation>
    </message>
    <message>
        <source>Didactics Menu</source>
        <translation>Didactics Menu</translation>
    </message>
    <message>
        <source>Geometric Directivity</source>
        <translation>Geometric Directivity</translation>
    </message>
    <message>
        <source>HDR Directivity</source>
        <translation>HDR Directivity</translation>
    </message>
    <message>
        <source>View Editor</source>
        <translation>View Editor</translation>
    </message>
    <message>
        <source>Plot Editor</source>
        <translation>Plot Editor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <translation>Open lesson…</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <translation>Save lesson…</translation>
    </message>
    <message>
        <source>Example lessons</source>
        <translation>Example lessons</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(none found)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>The program speaks the chosen language from its next start.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Paragraphs are separated by an empty line; a line that starts with a number (1. 2. 3.) is a question.</source>
        <translation>Paragraphs are separated by an empty line; a line that starts with a number (1. 2. 3.) is a question.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Save lesson with its data…</source>
        <translation>Save lesson with its data…</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Show notes</translation>
    </message>
    <message>
        <source>Add step…</source>
        <translation>Add step…</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Save lesson with its data</source>
        <translation>Save lesson with its data</translation>
    </message>
    <message>
        <source>The lesson and the data it uses are in the folder %1; open %2 there.</source>
        <translation>The lesson and the data it uses are in the folder %1; open %2 there.</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Add step</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Print worksheet…</translation>
    </message>
    <message>
        <source>PDF worksheet|*.pdf</source>
        <translation>PDF worksheet|*.pdf</translation>
    </message>
    <message>
        <source>The worksheet is in %1.</source>
        <translation>The worksheet is in %1.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Esc quits without asking</source>
        <translation>Esc quits without asking</translation>
    </message>
    <message>
        <source>Arrange windows</source>
        <translation>Arrange windows</translation>
    </message>
</context>
<context>
    <name>TIncidenceChart</name>
    <message>
        <source>Section in the plane of incidence</source>
        <translation>Section in the plane of incidence</translation>
    </message>
    <message>
        <source>sends back %1 % of the light</source>
        <translation>sends back %1 % of the light</translation>
    </message>
    <message>
        <source>viewing zenith (°), light&apos;s side +</source>
        <translation>viewing zenith (°), light&apos;s side +</translation>
    </message>
    <message>
        <source>light</source>
        <translation>light</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>mirror</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <translation>reference: %1</translation>
    </message>
</context>
<context>
    <name>TIsolineKey</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TKier_geom</name>
    <message>
        <source>About Geometric Directivity</source>
        <translation>About Geometric Directivity</translation>
    </message>
    <message>
        <source>Geometric Directivity</source>
        <translation>Geometric Directivity</translation>
    </message>
    <message>
        <source>Cut azimuth</source>
        <translation>Cut azimuth</translation>
    </message>
    <message>
        <source>Mean value &lt;i&gt;d&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</source>
        <translation>Mean value &lt;i&gt;d&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Mean square &lt;i&gt;f̃&lt;/i&gt;</source>
        <translation>Mean square &lt;i&gt;f̃&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Directivity factor &lt;i&gt;D&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</source>
        <translation>Directivity factor &lt;i&gt;D&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>A  ridges</source>
        <translation>A  ridges</translation>
    </message>
    <message>
        <source>B  mounds</source>
        <translation>B  mounds</translation>
    </message>
    <message>
        <source>C  bumps</source>
        <translation>C  bumps</translation>
    </message>
    <message>
        <source>Reference: A = %1, B = %2, C = %3</source>
        <translation>Reference: A = %1, B = %2, C = %3</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ring shows</source>
        <translation>Ring shows</translation>
    </message>
    <message>
        <source>Mean square f̃ (the legend&apos;s)</source>
        <translation>Mean square f̃ (the legend&apos;s)</translation>
    </message>
    <message>
        <source>Ra, arithmetic mean deviation</source>
        <translation>Ra, arithmetic mean deviation</translation>
    </message>
    <message>
        <source>Rq, root mean square deviation</source>
        <translation>Rq, root mean square deviation</translation>
    </message>
    <message>
        <source>Rz, peak to valley</source>
        <translation>Rz, peak to valley</translation>
    </message>
    <message>
        <source>RΔq, root mean square slope</source>
        <translation>RΔq, root mean square slope</translation>
    </message>
</context>
<context>
    <name>TPlot_ed</name>
    <message>
        <source>Clear Sky: SZA=49°</source>
        <translation>Clear Sky: SZA=49°</translation>
    </message>
    <message>
        <source>Clear Sky: SZA=50°</source>
        <translation>Clear Sky: SZA=50°</translation>
    </message>
    <message>
        <source>Clear Sky: SZA=51°</source>
        <translation>Clear Sky: SZA=51°</translation>
    </message>
    <message>
        <source>Cloudy Sky: SZA=54°</source>
        <translation>Cloudy Sky: SZA=54°</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>About Plot Editor</source>
        <translation>About Plot Editor</translation>
    </message>
    <message>
        <source>Plot Editor</source>
        <translation>Plot Editor</translation>
    </message>
    <message>
        <source>Cannot export data: no measurement is loaded</source>
        <translation>Cannot export data: no measurement is loaded</translation>
    </message>
    <message>
        <source>Values in %1</source>
        <translation>Values in %1</translation>
    </message>
    <message>
        <source>Isoline levels</source>
        <translation>Isoline levels</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>-OPEN-</source>
        <translation>-OPEN-</translation>
    </message>
    <message>
        <source>or load example:</source>
        <translation>or load example:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>Plot type</source>
        <translation>Plot type</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Spherical</translation>
    </message>
    <message>
        <source>Channel (nm)</source>
        <translation>Channel (nm)</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Number of isolines: %1</source>
        <translation>Number of isolines: %1</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLY</translation>
    </message>
    <message>
        <source>Fit height to data</source>
        <translation>Fit height to data</translation>
    </message>
    <message>
        <source>Horizontal rotation: %1</source>
        <translation>Horizontal rotation: %1</translation>
    </message>
    <message>
        <source>Vertical rotation: %1</source>
        <translation>Vertical rotation: %1</translation>
    </message>
    <message>
        <source>-SAVE-</source>
        <translation>-SAVE-</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Invalid Data</translation>
    </message>
    <message>
        <source>Azimuth %1°, zenith angle %2°: %3 %4</source>
        <translation>Azimuth %1°, zenith angle %2°: %3 %4</translation>
    </message>
    <message>
        <source>Number of isolines: None</source>
        <translation>Number of isolines: None</translation>
    </message>
    <message>
        <source>Pliki tekstowe|*.txt</source>
        <translation>Text files|*.txt</translation>
    </message>
    <message>
        <source>obraz JPG|*.jpg|obraz PNG|*.png</source>
        <translation>JPEG picture|*.jpg|PNG picture|*.png</translation>
    </message>
    <message>
        <source>Nothing to keep: no measurement is loaded</source>
        <translation>Nothing to keep: no measurement is loaded</translation>
    </message>
    <message>
        <source>first</source>
        <translation>first</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>%1, saturated (at the top of the range)</source>
        <translation>%1, saturated (at the top of the range)</translation>
    </message>
    <message>
        <source>Saturated: the reading is at the top of the instrument&apos;s range, so the true brightness may be higher</source>
        <translation>Saturated: the reading is at the top of the instrument&apos;s range, so the true brightness may be higher</translation>
    </message>
    <message>
        <source>Reference (dashed light blue wire): channel %1 nm, %2 measurement</source>
        <translation>Reference (dashed light blue wire): channel %1 nm, %2 measurement</translation>
    </message>
    <message>
        <source>Isoline levels in %1</source>
        <translation>Isoline levels in %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date: %1</translation>
    </message>
</context>
<context>
    <name>TToolWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Cannot write file %1: the picture could not be drawn</source>
        <translation>Cannot write file %1: the picture could not be drawn</translation>
    </message>
    <message>
        <source>Export data…</source>
        <translation>Export data…</translation>
    </message>
    <message>
        <source>PNG picture|*.png|JPEG picture|*.jpg</source>
        <translation>PNG picture|*.png|JPEG picture|*.jpg</translation>
    </message>
    <message>
        <source>CSV table|*.csv</source>
        <translation>CSV table|*.csv</translation>
    </message>
    <message>
        <source>Caption on saved pictures</source>
        <translation>Caption on saved pictures</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Keep as reference</source>
        <translation>Keep as reference</translation>
    </message>
    <message>
        <source>Clear reference</source>
        <translation>Clear reference</translation>
    </message>
    <message>
        <source>Saved the picture %1</source>
        <translation>Saved the picture %1</translation>
    </message>
    <message>
        <source>Exported %1 and %2 to %3</source>
        <translation>Exported %1 and %2 to %3</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>Exported %1 to %2</translation>
    </message>
    <message>
        <source>The reference drawn over the data: the model %1</source>
        <translation>The reference drawn over the data: the model %1</translation>
    </message>
</context>
<context>
    <name>TView_Ed</name>
    <message>
        <source>obraz JPG|*.jpg</source>
        <translation>JPEG picture|*.jpg</translation>
    </message>
    <message>
        <source>Plik jednostki podstawowej|*.j_p</source>
        <translation>Basic unit file|*.j_p</translation>
    </message>
    <message>
        <source>About View Editor</source>
        <translation>About View Editor</translation>
    </message>
    <message>
        <source>View Editor</source>
        <translation>View Editor</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>RENDER</source>
        <translation>RENDER</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>include information</source>
        <translation>include information</translation>
    </message>
    <message>
        <source>Save the basic unit: the 10 x 10 blobs of the current a, b and c that the surface is tiled from, as a .j_p file</source>
        <translation>Save the basic unit: the 10 x 10 blobs of the current a, b and c that the surface is tiled from, as a .j_p file</translation>
    </message>
    <message>
        <source>Mean brightness: picture %1, surface alone %2 (0 black, 255 white)</source>
        <translation>Mean brightness: picture %1, surface alone %2 (0 black, 255 white)</translation>
    </message>
    <message>
        <source>Preview: the picture is drawn when the setting rests</source>
        <translation>Preview: the picture is drawn when the setting rests</translation>
    </message>
    <message>
        <source>Settings changed since the picture was rendered: press RENDER</source>
        <translation>Settings changed since the picture was rendered: press RENDER</translation>
    </message>
    <message>
        <source>Press RENDER to draw the picture</source>
        <translation>Press RENDER to draw the picture</translation>
    </message>
    <message>
        <source>not a number: read as 0</source>
        <translation>not a number: read as 0</translation>
    </message>
    <message>
        <source>Reference: a = %1, b = %2, c = %3, SZA %4°, SHA %5°, VZA %6°, VHA %7°</source>
        <translation>Reference: a = %1, b = %2, c = %3, SZA %4°, SHA %5°, VZA %6°, VHA %7°</translation>
    </message>
    <message>
        <source>Mean brightness of the previous picture: picture %1, surface alone %2 (0 black, 255 white)</source>
        <translation>Mean brightness of the previous picture: picture %1, surface alone %2 (0 black, 255 white)</translation>
    </message>
    <message>
        <source>outside -10..10: read as 0</source>
        <translation>outside -10..10: read as 0</translation>
    </message>
    <message>
        <source>VHA</source>
        <translation>VHA</translation>
    </message>
    <message>
        <source>VZA</source>
        <translation>VZA</translation>
    </message>
    <message>
        <source>SZA</source>
        <translation>SZA</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
</context>
<context>
    <name>Tform_hdr</name>
    <message>
        <source>About HDR Directivity</source>
        <translation>About HDR Directivity</translation>
    </message>
    <message>
        <source>HDR Directivity</source>
        <translation>HDR Directivity</translation>
    </message>
    <message>
        <source>Cannot export data: no data set is loaded</source>
        <translation>Cannot export data: no data set is loaded</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Section in the plane of incidence</source>
        <translation>Section in the plane of incidence</translation>
    </message>
    <message>
        <source>Example File|*.Example</source>
        <translation>Example File|*.Example</translation>
    </message>
    <message>
        <source>Measured reflectance|*.binary *.csv *.txt|All files|*</source>
        <translation>Measured reflectance|*.binary *.csv *.txt|All files|*</translation>
    </message>
    <message>
        <source>Open measured reflectance…</source>
        <translation>Open measured reflectance…</translation>
    </message>
    <message>
        <source>New relief data set…</source>
        <translation>New relief data set…</translation>
    </message>
    <message>
        <source>Folder: a folder is needed for the data set</source>
        <translation>Folder: a folder is needed for the data set</translation>
    </message>
    <message>
        <source>%1 — in %2</source>
        <translation>%1 — in %2</translation>
    </message>
    <message>
        <source>set %1, light azimuth %2°, zenith %3°</source>
        <translation>set %1, light azimuth %2°, zenith %3°</translation>
    </message>
    <message>
        <source>model %1</source>
        <translation>model %1</translation>
    </message>
    <message>
        <source>Data folder|*</source>
        <translation>Data folder|*</translation>
    </message>
    <message>
        <source>%1 — not saved</source>
        <translation>%1 — not saved</translation>
    </message>
    <message>
        <source>New model data set…</source>
        <translation>New model data set…</translation>
    </message>
    <message>
        <source>Fit a model to this data set…</source>
        <translation>Fit a model to this data set…</translation>
    </message>
    <message>
        <source>Fit a model</source>
        <translation>Fit a model</translation>
    </message>
    <message>
        <source>Model to fit by least squares, each pair of directions weighing cos θi · cos θr:</source>
        <translation>Model to fit by least squares, each pair of directions weighing cos θi · cos θr:</translation>
    </message>
    <message>
        <source>%1. The data set and the reference stay as they were.</source>
        <translation>%1. The data set and the reference stay as they were.</translation>
    </message>
    <message>
        <source>MERL BRDF|*.binary</source>
        <translation>MERL BRDF|*.binary</translation>
    </message>
    <message>
        <source>Export data set as MERL BRDF…</source>
        <translation>Export data set as MERL BRDF…</translation>
    </message>
    <message>
        <source>MERL BRDF written to %1 (%2 of %3 cells with a value)</source>
        <translation>MERL BRDF written to %1 (%2 of %3 cells with a value)</translation>
    </message>
    <message>
        <source>Model predicted by the relief&apos;s slopes</source>
        <translation>Model predicted by the relief&apos;s slopes</translation>
    </message>
    <message>
        <source>As a photometer reads it (× cos θv)</source>
        <translation>As a photometer reads it (× cos θv)</translation>
    </message>
    <message>
        <source>photometer reading R × cos θv (1 towards the zenith)</source>
        <translation>photometer reading R × cos θv (1 towards the zenith)</translation>
    </message>
    <message>
        <source>reflectance factor R (1 towards the zenith)</source>
        <translation>reflectance factor R (1 towards the zenith)</translation>
    </message>
    <message>
        <source>Viewing zenith %1%2, azimuth %3%4: %5 %6</source>
        <translation>Viewing zenith %1%2, azimuth %3%4: %5 %6</translation>
    </message>
    <message>
        <source>R × cos θv</source>
        <translation>R × cos θv</translation>
    </message>
    <message>
        <source>reflectance factor R</source>
        <translation>reflectance factor R</translation>
    </message>
    <message>
        <source> (1 towards the zenith)</source>
        <translation> (1 towards the zenith)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>; dashed orange-red wire: reference data %1</source>
        <translation>; dashed orange-red wire: reference data %1</translation>
    </message>
    <message>
        <source>; dashed orange-red wire: %1</source>
        <translation>; dashed orange-red wire: %1</translation>
    </message>
    <message>
        <source>The relief&apos;s slopes: Sdq %1 (the RMS gradient), RΔq %2 along x (across the ridges) and %3 along y, the facets&apos; RMS tilt %4°.
Microfacet theory predicts Beckmann m = Sdq = %1, GGX α taken equal to m, and Oren–Nayar σ = the RMS tilt = %4°.

Kept as the reference (dashed orange-red wire), σ as predicted and the albedo fitted to %5:
%6</source>
        <translation>The relief&apos;s slopes: Sdq %1 (the RMS gradient), RΔq %2 along x (across the ridges) and %3 along y, the facets&apos; RMS tilt %4°.
Microfacet theory predicts Beckmann m = Sdq = %1, GGX α taken equal to m, and Oren–Nayar σ = the RMS tilt = %4°.

Kept as the reference (dashed orange-red wire), σ as predicted and the albedo fitted to %5:
%6</translation>
    </message>
    <message>
        <source>Fitted to %1 by least squares, each pair of directions weighing cos θi · cos θr:
%2

The model&apos;s plot is kept as the reference (dashed orange-red wire).</source>
        <translation>Fitted to %1 by least squares, each pair of directions weighing cos θi · cos θr:
%2

The model&apos;s plot is kept as the reference (dashed orange-red wire).</translation>
    </message>
    <message>
        <source>; sends back %1 % of the light; reciprocity error %2</source>
        <translation>; sends back %1 % of the light; reciprocity error %2</translation>
    </message>
    <message>
        <source>Ridged relief</source>
        <translation>Ridged relief</translation>
    </message>
    <message>
        <source>Crossed relief</source>
        <translation>Crossed relief</translation>
    </message>
    <message>
        <source>Zenith</source>
        <translation>Zenith</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Ridged relief: reflectance factor over relief amplitude, bump amplitude and shininess</source>
        <translation>Ridged relief: reflectance factor over relief amplitude, bump amplitude and shininess</translation>
    </message>
    <message>
        <source>Crossed relief: reflectance factor over relief amplitude, bump amplitude and shininess</source>
        <translation>Crossed relief: reflectance factor over relief amplitude, bump amplitude and shininess</translation>
    </message>
</context>
<context>
    <name>ViewAccessible</name>
    <message>
        <source>Nothing rendered yet.</source>
        <translation>Nothing rendered yet.</translation>
    </message>
    <message>
        <source>Rendered blob surface: mean brightness of the picture %1, of the surface alone %2 (0 black, 255 white).</source>
        <translation>Rendered blob surface: mean brightness of the picture %1, of the surface alone %2 (0 black, 255 white).</translation>
    </message>
    <message>
        <source>The settings have changed since; RENDER draws them.</source>
        <translation>The settings have changed since; RENDER draws them.</translation>
    </message>
    <message>
        <source>Save the basic unit</source>
        <translation>Save the basic unit</translation>
    </message>
    <message>
        <source>Rendered picture</source>
        <translation>Rendered picture</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>Reference picture</translation>
    </message>
    <message>
        <source>The picture kept as reference, its settings at its foot.</source>
        <translation>The picture kept as reference, its settings at its foot.</translation>
    </message>
    <message>
        <source>No reference is kept.</source>
        <translation>No reference is kept.</translation>
    </message>
</context>
<context>
    <name>ViewPicture</name>
    <message>
        <source>Arrow shows the North direction</source>
        <translation>Arrow shows the North direction</translation>
    </message>
    <message>
        <source>a = %1 b = %2 c = %3</source>
        <translation>a = %1 b = %2 c = %3</translation>
    </message>
    <message>
        <source>SZA = %1°, SHA = %2°, VZA = %3°, VHA = %4°</source>
        <translation>SZA = %1°, SHA = %2°, VZA = %3°, VHA = %4°</translation>
    </message>
</context>
<context>
    <name>app::Commands</name>
    <message>
        <source>didactics: unknown option &apos;%1&apos; (see didactics --help)</source>
        <translation>didactics: unknown option &apos;%1&apos; (see didactics --help)</translation>
    </message>
    <message>
        <source>didactics: unknown command &apos;%1&apos; (see didactics --help)</source>
        <translation>didactics: unknown command &apos;%1&apos; (see didactics --help)</translation>
    </message>
    <message>
        <source>--example and --file exclude each other</source>
        <translation>--example and --file exclude each other</translation>
    </message>
    <message>
        <source>the ring: cut azimuth, mean square f~ and mean value d_R</source>
        <translation>the ring: cut azimuth, mean square f~ and mean value d_R</translation>
    </message>
    <message>
        <source>the profile along the cut: position, height, mean value d_R</source>
        <translation>the profile along the cut: position, height, mean value d_R</translation>
    </message>
    <message>
        <source>the brightness histogram, the settings and mean greys as notes</source>
        <translation>the brightness histogram, the settings and mean greys as notes</translation>
    </message>
    <message>
        <source>the measurement: time, sweep azimuth, zenith, four calibrated channels</source>
        <translation>the measurement: time, sweep azimuth, zenith, four calibrated channels</translation>
    </message>
    <message>
        <source>the plotted channel&apos;s grid</source>
        <translation>the plotted channel&apos;s grid</translation>
    </message>
    <message>
        <source>the plotted grid: viewing zenith and azimuth, relative reflectance</source>
        <translation>the plotted grid: viewing zenith and azimuth, relative reflectance</translation>
    </message>
    <message>
        <source>the section in the plane of incidence</source>
        <translation>the section in the plane of incidence</translation>
    </message>
    <message>
        <source>Usage: didactics data TOOL [OPTIONS] --output FILE.csv [--SECOND FILE.csv]

Writes a tool&apos;s data as CSV (UTF-8, comma separated, a point as the
decimal separator): the settings first as &apos;# name = value&apos; lines, then
one line of column names with their units, then the rows. The tables equal
the ones the tool&apos;s window exports (File &gt; Export data...) for the same
settings. The options are the figure command&apos;s; an option left out keeps
the tool&apos;s start value. Where a tool has a second table, its option names
the second file; without it only the first is written.
</source>
        <translation>Usage: didactics data TOOL [OPTIONS] --output FILE.csv [--SECOND FILE.csv]

Writes a tool&apos;s data as CSV (UTF-8, comma separated, a point as the
decimal separator): the settings first as &apos;# name = value&apos; lines, then
one line of column names with their units, then the rows. The tables equal
the ones the tool&apos;s window exports (File &gt; Export data...) for the same
settings. The options are the figure command&apos;s; an option left out keeps
the tool&apos;s start value. Where a tool has a second table, its option names
the second file; without it only the first is written.
</translation>
    </message>
    <message>
        <source>Exit status: 0 written, 1 the data could not be made or written,
2 wrong options.
</source>
        <translation>Exit status: 0 written, 1 the data could not be made or written,
2 wrong options.
</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; does not end in .csv</source>
        <translation>--%1: &apos;%2&apos; does not end in .csv</translation>
    </message>
    <message>
        <source>which tool? geometric, view, plot or hdr</source>
        <translation>which tool? geometric, view, plot or hdr</translation>
    </message>
    <message>
        <source>unexpected word &apos;%1&apos;</source>
        <translation>unexpected word &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--output FILE.csv is required</source>
        <translation>--output FILE.csv is required</translation>
    </message>
    <message>
        <source>--%1: the same file as --output</source>
        <translation>--%1: the same file as --output</translation>
    </message>
    <message>
        <source>(see didactics data --help)</source>
        <translation>(see didactics data --help)</translation>
    </message>
    <message>
        <source>the Geometric Directivity scene, 800 x 581</source>
        <translation>the Geometric Directivity scene, 800 x 581</translation>
    </message>
    <message>
        <source>the View Editor&apos;s rendered picture, 512 x 512</source>
        <translation>the View Editor&apos;s rendered picture, 512 x 512</translation>
    </message>
    <message>
        <source>the Plot Editor&apos;s 1024 x 1024 picture</source>
        <translation>the Plot Editor&apos;s 1024 x 1024 picture</translation>
    </message>
    <message>
        <source>the HDR Directivity picture, 800 x 581</source>
        <translation>the HDR Directivity picture, 800 x 581</translation>
    </message>
    <message>
        <source>Exit status: 0 written, 1 the picture could not be drawn or written,
2 wrong options.
</source>
        <translation>Exit status: 0 written, 1 the picture could not be drawn or written,
2 wrong options.
</translation>
    </message>
    <message>
        <source>--output FILE is required</source>
        <translation>--output FILE is required</translation>
    </message>
    <message>
        <source>--lesson: which file?</source>
        <translation>--lesson: which file?</translation>
    </message>
    <message>
        <source>--output: &apos;%1&apos; ends neither in .png nor in .jpg</source>
        <translation>--output: &apos;%1&apos; ends neither in .png nor in .jpg</translation>
    </message>
    <message>
        <source>(see didactics figure --help)</source>
        <translation>(see didactics figure --help)</translation>
    </message>
    <message>
        <source>cannot draw: %1</source>
        <translation>cannot draw: %1</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>the picture could not be drawn</translation>
    </message>
    <message>
        <source>--output FOLDER is required</source>
        <translation>--output FOLDER is required</translation>
    </message>
    <message>
        <source>--from needs a file name</source>
        <translation>--from needs a file name</translation>
    </message>
    <message>
        <source>--%1 does not go with --from</source>
        <translation>--%1 does not go with --from</translation>
    </message>
    <message>
        <source>--shininess: a value given twice</source>
        <translation>--shininess: a value given twice</translation>
    </message>
    <message>
        <source>(see didactics hdr-data --help)</source>
        <translation>(see didactics hdr-data --help)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 is a file, not a folder</translation>
    </message>
    <message>
        <source>Data sets written to %1 (open HDR.Example there)</source>
        <translation>Data sets written to %1 (open HDR.Example there)</translation>
    </message>
    <message>
        <source>Usage: didactics lesson check FILE

Reads a lesson file (.didactics) and checks every entry as the program does
when it opens the lesson, without opening a window.

Exit status: 0 the lesson is sound, 1 it is not (the message names the file
and the field), 2 wrong words.
</source>
        <translation>Usage: didactics lesson check FILE

Reads a lesson file (.didactics) and checks every entry as the program does
when it opens the lesson, without opening a window.

Exit status: 0 the lesson is sound, 1 it is not (the message names the file
and the field), 2 wrong words.
</translation>
    </message>
    <message>
        <source>didactics lesson: &apos;check FILE&apos; is expected (see didactics lesson --help)</source>
        <translation>didactics lesson: &apos;check FILE&apos; is expected (see didactics lesson --help)</translation>
    </message>
    <message>
        <source>%1: a sound lesson, &quot;%2&quot;</source>
        <translation>%1: a sound lesson, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Usage: didactics worksheet LESSON [--paper a4|letter] --output FILE.pdf

Writes the lesson&apos;s worksheet as a PDF, with no display needed: the title
and the notes, then a page for every step with the tools&apos; pictures, a
caption naming the quantities with their values and units, and the step&apos;s
questions with lines to answer on. The paper is A4, or Letter where the
locale measures in inches (English in the United States); --paper chooses.

Exit status: 0 written, 1 the lesson could not be read or the worksheet
written, 2 wrong options.
</source>
        <translation>Usage: didactics worksheet LESSON [--paper a4|letter] --output FILE.pdf

Writes the lesson&apos;s worksheet as a PDF, with no display needed: the title
and the notes, then a page for every step with the tools&apos; pictures, a
caption naming the quantities with their values and units, and the step&apos;s
questions with lines to answer on. The paper is A4, or Letter where the
locale measures in inches (English in the United States); --paper chooses.

Exit status: 0 written, 1 the lesson could not be read or the worksheet
written, 2 wrong options.
</translation>
    </message>
    <message>
        <source>which lesson?</source>
        <translation>which lesson?</translation>
    </message>
    <message>
        <source>--output: &apos;%1&apos; does not end in .pdf</source>
        <translation>--output: &apos;%1&apos; does not end in .pdf</translation>
    </message>
    <message>
        <source>(see didactics worksheet --help)</source>
        <translation>(see didactics worksheet --help)</translation>
    </message>
    <message>
        <source>--ring is an option of geometric only</source>
        <translation>--ring is an option of geometric only</translation>
    </message>
    <message>
        <source>
With --model NAME the data set is an analytic model&apos;s reflectance factor
(pi x BRDF) towards the tool&apos;s directions, written as an import is; each
parameter is given as --PARAMETER VALUE, the others keep their defaults.
Models and their parameters (range, default):
</source>
        <translation>
With --model NAME the data set is an analytic model&apos;s reflectance factor
(pi x BRDF) towards the tool&apos;s directions, written as an import is; each
parameter is given as --PARAMETER VALUE, the others keep their defaults.
Models and their parameters (range, default):
</translation>
    </message>
    <message>
        <source>--%1 does not go with --model</source>
        <translation>--%1 does not go with --model</translation>
    </message>
    <message>
        <source>--%1 needs --model</source>
        <translation>--%1 needs --model</translation>
    </message>
    <message>
        <source>Usage: didactics fit FOLDER --model NAME [--set first|second] [--PARAMETER START ...]

Fits an analytic reflectance model to a data set of the HDR Directivity tool
(the folder it opens) by non-linear least squares: every illumination and
viewing pair above the horizon weighs cos(illumination zenith) x cos(viewing
zenith). Prints the fitted parameters, the weighted RMS residual of the
reflectance factor and the model in the form --model takes. The fit starts
from the parameters given, the others at their defaults. Status 1 when the
fit does not converge.

Models and their parameters (range, default):
</source>
        <translation>Usage: didactics fit FOLDER --model NAME [--set first|second] [--PARAMETER START ...]

Fits an analytic reflectance model to a data set of the HDR Directivity tool
(the folder it opens) by non-linear least squares: every illumination and
viewing pair above the horizon weighs cos(illumination zenith) x cos(viewing
zenith). Prints the fitted parameters, the weighted RMS residual of the
reflectance factor and the model in the form --model takes. The fit starts
from the parameters given, the others at their defaults. Status 1 when the
fit does not converge.

Models and their parameters (range, default):
</translation>
    </message>
    <message>
        <source>one data folder is needed</source>
        <translation>one data folder is needed</translation>
    </message>
    <message>
        <source>--model NAME is required</source>
        <translation>--model NAME is required</translation>
    </message>
    <message>
        <source>(see didactics fit --help)</source>
        <translation>(see didactics fit --help)</translation>
    </message>
    <message>
        <source>
With --output-merl FILE the data set of --model or --from is also (or, without
--output, only) written as a MERL BRDF file, as is the data set a data folder
shows with --data-set FOLDER [--set first|second]: values towards the format&apos;s
cell centres, interpolated as the tool does, the illumination in the data set&apos;s
plane of azimuth 0; cells below the horizon or beyond the data set&apos;s
illuminations are marked as not measured.
</source>
        <translation>
With --output-merl FILE the data set of --model or --from is also (or, without
--output, only) written as a MERL BRDF file, as is the data set a data folder
shows with --data-set FOLDER [--set first|second]: values towards the format&apos;s
cell centres, interpolated as the tool does, the illumination in the data set&apos;s
plane of azimuth 0; cells below the horizon or beyond the data set&apos;s
illuminations are marked as not measured.
</translation>
    </message>
    <message>
        <source>--output-merl needs a file name</source>
        <translation>--output-merl needs a file name</translation>
    </message>
    <message>
        <source>--output-merl needs --model, --from or --data-set</source>
        <translation>--output-merl needs --model, --from or --data-set</translation>
    </message>
    <message>
        <source>--data-set goes with --output-merl and --set only</source>
        <translation>--data-set goes with --output-merl and --set only</translation>
    </message>
    <message>
        <source>--set goes with --data-set</source>
        <translation>--set goes with --data-set</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: warning: %2</translation>
    </message>
    <message>
        <source>Usage: didactics [COMMAND [OPTIONS]]

A teaching tool about how rough surfaces send light back in different
directions. Without a command it opens the &quot;Didactics Menu&quot; window.

With a lesson file (FILE.didactics) it opens the menu and the lesson.

Commands:
  figure TOOL [--lesson FILE] [OPTIONS] --output FILE
        Draws the picture of a tool (geometric, view, plot or hdr) into a PNG
        or JPEG file (by its extension), with no display needed.
  data TOOL [OPTIONS] --output FILE.csv
        Writes the data of a tool as CSV tables, as its File &gt; Export data...
        item does, with no display needed.
  hdr-data [OPTIONS] --output FOLDER
        Computes directional-reflectance data sets into a folder that the
        HDR Directivity tool opens.
  fit FOLDER --model NAME
        Fits an analytic reflectance model to an HDR Directivity data set.
  lesson check FILE
        Checks a lesson file (.didactics) without opening a window.
  worksheet LESSON --output FILE.pdf
        Writes the lesson&apos;s worksheet (notes, pictures, questions) as a PDF,
        with no display needed.

Options:
  -h, --help     Shows this text and ends.
      --version  Shows the version and ends.
      --data     Shows where the help pages and example data are found;
                 status 1 when one of them is missing.

&apos;didactics figure --help&apos;, &apos;didactics data --help&apos; and &apos;didactics hdr-data
--help&apos; list the options of each command. Exit status: 0 done, 1 failed, 2 wrong options.
</source>
        <translation>Usage: didactics [COMMAND [OPTIONS]]

A teaching tool about how rough surfaces send light back in different
directions. Without a command it opens the &quot;Didactics Menu&quot; window.

With a lesson file (FILE.didactics) it opens the menu and the lesson.

Commands:
  figure TOOL [--lesson FILE] [OPTIONS] --output FILE
        Draws the picture of a tool (geometric, view, plot or hdr) into a PNG
        or JPEG file (by its extension), with no display needed.
  data TOOL [OPTIONS] --output FILE.csv
        Writes the data of a tool as CSV tables, as its File &gt; Export data...
        item does, with no display needed.
  hdr-data [OPTIONS] --output FOLDER
        Computes directional-reflectance data sets into a folder that the
        HDR Directivity tool opens.
  fit FOLDER --model NAME
        Fits an analytic reflectance model to an HDR Directivity data set.
  lesson check FILE
        Checks a lesson file (.didactics) without opening a window.
  worksheet LESSON --output FILE.pdf
        Writes the lesson&apos;s worksheet (notes, pictures, questions) as a PDF,
        with no display needed.

Options:
  -h, --help     Shows this text and ends.
      --version  Shows the version and ends.
      --data     Shows where the help pages and example data are found;
                 status 1 when one of them is missing.

&apos;didactics figure --help&apos;, &apos;didactics data --help&apos; and &apos;didactics hdr-data
--help&apos; list the options of each command. Exit status: 0 done, 1 failed, 2 wrong options.
</translation>
    </message>
    <message>
        <source>--section is an option of hdr only</source>
        <translation>--section is an option of hdr only</translation>
    </message>
    <message>
        <source>Usage: didactics hdr-data [OPTIONS] --output FOLDER
       didactics hdr-data --from FILE --output FOLDER

Computes the reflectance of the HDR Directivity tool&apos;s ridged and crossed
relief for every combination of the chosen parameters and writes both data
sets with the tool&apos;s three images into FOLDER (made when missing), ready to
open in the tool. No display is needed. The folder is written whole: an
earlier data folder there is replaced only once the new one is complete, and
a folder holding other files is refused.

  --output FOLDER       where the data sets go (required)
  --relief LIST         relief amplitudes, 0..2, up to 8 (default 0.5,1)
  --bumps LIST          bump amplitudes, 0..2, up to 8 (default 0.25,0.5)
  --shininess LIST      gloss exponents, 1..1000, up to 8 (default 20,60,180)
  --wavebands B,G,R     the three wavebands as NM:DIFFUSE:SPECULAR, wavelength
                        300..2500 nm, diffuse and specular albedo 0..1 with a
                        sum of at most 1 (default 450:0.35:0.02,550:0.45:0.02,
                        650:0.55:0.02)
  --samples N           sample points per side of the relief, 2..200 (default
                        80; the time grows with its square)
  --shape SHAPE         ridges (default: the ridged and the crossed relief) or
                        v-grooves (long V-grooves along and across, of the
                        ridges&apos; period, --relief giving their height)
  --bounces N           how many times the light may be reflected on its way
                        from the source to the viewer, 1..64 (default 64, all
                        of it; 1: reflected once, without the light that one
                        slope sends onto another)
  --threads N           threads, 1..64 (default: the processor&apos;s cores; the
                        values are the same for every count)
  --quiet               no progress display

Lists are separated by commas and use a point as the decimal separator.
Amplitudes must differ in their hundredths (they name the sample folders).

With --from, FILE is a measured reflectance instead: a MERL BRDF file
(90 x 90 x 180 samples) or a table with one measurement per line:
illumination zenith, illumination azimuth, viewing zenith, viewing azimuth
in degrees, then one to three BRDF values (wavebands), separated by commas
or blanks, &apos;#&apos; starting a comment. It is resampled onto the tool&apos;s
directions as one data set (stored as pi x BRDF) and written to FOLDER,
which must be new, empty or an earlier import; directions the input does
not cover are filled from measured neighbours and counted in its title.
Open Measured.Example there. No other option goes with --from.
</source>
        <translation>Usage: didactics hdr-data [OPTIONS] --output FOLDER
       didactics hdr-data --from FILE --output FOLDER

Computes the reflectance of the HDR Directivity tool&apos;s ridged and crossed
relief for every combination of the chosen parameters and writes both data
sets with the tool&apos;s three images into FOLDER (made when missing), ready to
open in the tool. No display is needed. The folder is written whole: an
earlier data folder there is replaced only once the new one is complete, and
a folder holding other files is refused.

  --output FOLDER       where the data sets go (required)
  --relief LIST         relief amplitudes, 0..2, up to 8 (default 0.5,1)
  --bumps LIST          bump amplitudes, 0..2, up to 8 (default 0.25,0.5)
  --shininess LIST      gloss exponents, 1..1000, up to 8 (default 20,60,180)
  --wavebands B,G,R     the three wavebands as NM:DIFFUSE:SPECULAR, wavelength
                        300..2500 nm, diffuse and specular albedo 0..1 with a
                        sum of at most 1 (default 450:0.35:0.02,550:0.45:0.02,
                        650:0.55:0.02)
  --samples N           sample points per side of the relief, 2..200 (default
                        80; the time grows with its square)
  --shape SHAPE         ridges (default: the ridged and the crossed relief) or
                        v-grooves (long V-grooves along and across, of the
                        ridges&apos; period, --relief giving their height)
  --bounces N           how many times the light may be reflected on its way
                        from the source to the viewer, 1..64 (default 64, all
                        of it; 1: reflected once, without the light that one
                        slope sends onto another)
  --threads N           threads, 1..64 (default: the processor&apos;s cores; the
                        values are the same for every count)
  --quiet               no progress display

Lists are separated by commas and use a point as the decimal separator.
Amplitudes must differ in their hundredths (they name the sample folders).

With --from, FILE is a measured reflectance instead: a MERL BRDF file
(90 x 90 x 180 samples) or a table with one measurement per line:
illumination zenith, illumination azimuth, viewing zenith, viewing azimuth
in degrees, then one to three BRDF values (wavebands), separated by commas
or blanks, &apos;#&apos; starting a comment. It is resampled onto the tool&apos;s
directions as one data set (stored as pi x BRDF) and written to FOLDER,
which must be new, empty or an earlier import; directions the input does
not cover are filled from measured neighbours and counted in its title.
Open Measured.Example there. No other option goes with --from.
</translation>
    </message>
    <message>
        <source>--shape: ridges or v-grooves, not &apos;%1&apos;</source>
        <translation>--shape: ridges or v-grooves, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>data folder: %1</source>
        <translation>data folder: %1</translation>
    </message>
    <message>
        <source>found</source>
        <translation>found</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>MISSING</translation>
    </message>
    <message>
        <source>FILE.csv</source>
        <translation>FILE.csv</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>tool</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Usage: didactics figure TOOL [--lesson FILE] [OPTIONS] [--caption] --output FILE

Draws a tool&apos;s picture into FILE, PNG for .png and JPEG for .jpg or .jpeg,
with no display needed (over ssh, in CI). The picture equals the one the
tool&apos;s window saves for the same settings. Numbers use a point as the
decimal separator; angles are in degrees. An option left out keeps the
tool&apos;s start value, or the lesson&apos;s value with --lesson FILE (a lesson
file, .didactics): the options given override the lesson&apos;s values.
--caption adds a strip of text under the picture: sentences naming the
quantities shown with their values and units. For geometric, --ring full
draws the ring as the window shows it after the cut has made a full turn
(--ring none, as at the start, is the default); --ring also takes what the
ring records, alone or after a comma (--ring full,Rz). For hdr, --section
adds the section chart in the plane of incidence at the picture&apos;s right.
</source>
        <translation>Usage: didactics figure TOOL [--lesson FILE] [OPTIONS] [--caption] --output FILE

Draws a tool&apos;s picture into FILE, PNG for .png and JPEG for .jpg or .jpeg,
with no display needed (over ssh, in CI). The picture equals the one the
tool&apos;s window saves for the same settings. Numbers use a point as the
decimal separator; angles are in degrees. An option left out keeps the
tool&apos;s start value, or the lesson&apos;s value with --lesson FILE (a lesson
file, .didactics): the options given override the lesson&apos;s values.
--caption adds a strip of text under the picture: sentences naming the
quantities shown with their values and units. For geometric, --ring full
draws the ring as the window shows it after the cut has made a full turn
(--ring none, as at the start, is the default); --ring also takes what the
ring records, alone or after a comma (--ring full,Rz). For hdr, --section
adds the section chart in the plane of incidence at the picture&apos;s right.
</translation>
    </message>
</context>
<context>
    <name>app::Worksheet</name>
    <message>
        <source>The surface has ridges of amplitude A = %1, ridges broken into mounds B = %2 and bumps of amplitude C = %3. The cut stands at an azimuth of %4°. Along the cut the mean value d_R is %5 and the mean square f̃ is %6 (in scene units; the patch is 10 units across); the directivity factor D_R of the ring is %7.</source>
        <translation>The surface has ridges of amplitude A = %1, ridges broken into mounds B = %2 and bumps of amplitude C = %3. The cut stands at an azimuth of %4°. Along the cut the mean value d_R is %5 and the mean square f̃ is %6 (in scene units; the patch is 10 units across); the directivity factor D_R of the ring is %7.</translation>
    </message>
    <message>
        <source>A surface of blobs with the shape a = %1, b = %2, c = %3. The sun stands %4° from the zenith at an azimuth of %5°; the surface is seen from %6° off the zenith at an azimuth of %7°.</source>
        <translation>A surface of blobs with the shape a = %1, b = %2, c = %3. The sun stands %4° from the zenith at an azimuth of %5°; the surface is seen from %6° off the zenith at an azimuth of %7°.</translation>
    </message>
    <message>
        <source>example measurement %1</source>
        <translation>example measurement %1</translation>
    </message>
    <message>
        <source>the measurement %1</source>
        <translation>the measurement %1</translation>
    </message>
    <message>
        <source>a spherical plot</source>
        <translation>a spherical plot</translation>
    </message>
    <message>
        <source>a plot over the sky&apos;s grid</source>
        <translation>a plot over the sky&apos;s grid</translation>
    </message>
    <message>
        <source>The sky radiance of %1 (measurement %2) in the %3 nm channel, drawn as %4</source>
        <translation>The sky radiance of %1 (measurement %2) in the %3 nm channel, drawn as %4</translation>
    </message>
    <message>
        <source> with %1 isolines from %2 to %3 %4.</source>
        <translation> with %1 isolines from %2 to %3 %4.</translation>
    </message>
    <message>
        <source>, in %1.</source>
        <translation>, in %1.</translation>
    </message>
    <message>
        <source>Data set %1</source>
        <translation>Data set %1</translation>
    </message>
    <message>
        <source>: the light falls from %1° off the zenith at an azimuth of %2°; the plot shows the relative reflectance (1 towards the zenith).</source>
        <translation>: the light falls from %1° off the zenith at an azimuth of %2°; the plot shows the relative reflectance (1 towards the zenith).</translation>
    </message>
    <message>
        <source>The picture of %1 could not be drawn</source>
        <translation>The picture of %1 could not be drawn</translation>
    </message>
    <message>
        <source>Name: ______________________    Date: ____________</source>
        <translation>Name: ______________________    Date: ____________</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>didactics::Models</name>
    <message>
        <source>Lambert</source>
        <translation>Lambert</translation>
    </message>
    <message>
        <source>Oren-Nayar (1994)</source>
        <translation>Oren-Nayar (1994)</translation>
    </message>
    <message>
        <source>Oren-Nayar, qualitative form</source>
        <translation>Oren-Nayar, qualitative form</translation>
    </message>
    <message>
        <source>Phong, normalised</source>
        <translation>Phong, normalised</translation>
    </message>
    <message>
        <source>Blinn-Phong, normalised</source>
        <translation>Blinn-Phong, normalised</translation>
    </message>
    <message>
        <source>Ward, isotropic</source>
        <translation>Ward, isotropic</translation>
    </message>
    <message>
        <source>Cook-Torrance, Beckmann facets</source>
        <translation>Cook-Torrance, Beckmann facets</translation>
    </message>
    <message>
        <source>Cook-Torrance, GGX facets</source>
        <translation>Cook-Torrance, GGX facets</translation>
    </message>
    <message>
        <source>Minnaert</source>
        <translation>Minnaert</translation>
    </message>
</context>
<context>
    <name>didactics::Settings</name>
    <message>
        <source>ridges, amplitude A</source>
        <translation>ridges, amplitude A</translation>
    </message>
    <message>
        <source>ridges broken into mounds, B</source>
        <translation>ridges broken into mounds, B</translation>
    </message>
    <message>
        <source>bumps, amplitude C</source>
        <translation>bumps, amplitude C</translation>
    </message>
    <message>
        <source>azimuth of the cut, degrees</source>
        <translation>azimuth of the cut, degrees</translation>
    </message>
    <message>
        <source>the surface opened along the cut (Space)</source>
        <translation>the surface opened along the cut (Space)</translation>
    </message>
    <message>
        <source>the cut turning by itself (right button)</source>
        <translation>the cut turning by itself (right button)</translation>
    </message>
    <message>
        <source>tilt of the view, degrees</source>
        <translation>tilt of the view, degrees</translation>
    </message>
    <message>
        <source>turn of the view about the vertical, degrees</source>
        <translation>turn of the view about the vertical, degrees</translation>
    </message>
    <message>
        <source>camera distance (the wheel)</source>
        <translation>camera distance (the wheel)</translation>
    </message>
    <message>
        <source>the cut plane shown (key 1)</source>
        <translation>the cut plane shown (key 1)</translation>
    </message>
    <message>
        <source>the band of recorded roughness (key D)</source>
        <translation>the band of recorded roughness (key D)</translation>
    </message>
    <message>
        <source>the hump&apos;s height, a</source>
        <translation>the hump&apos;s height, a</translation>
    </message>
    <message>
        <source>how far the hump falls off across, b</source>
        <translation>how far the hump falls off across, b</translation>
    </message>
    <message>
        <source>roughness, c</source>
        <translation>roughness, c</translation>
    </message>
    <message>
        <source>the sun&apos;s zenith angle, degrees</source>
        <translation>the sun&apos;s zenith angle, degrees</translation>
    </message>
    <message>
        <source>the sun&apos;s horizontal angle, degrees</source>
        <translation>the sun&apos;s horizontal angle, degrees</translation>
    </message>
    <message>
        <source>the viewer&apos;s zenith angle, degrees</source>
        <translation>the viewer&apos;s zenith angle, degrees</translation>
    </message>
    <message>
        <source>the viewer&apos;s horizontal angle, degrees</source>
        <translation>the viewer&apos;s horizontal angle, degrees</translation>
    </message>
    <message>
        <source>the settings written on the picture</source>
        <translation>the settings written on the picture</translation>
    </message>
    <message>
        <source>example measurement, as listed</source>
        <translation>example measurement, as listed</translation>
    </message>
    <message>
        <source>a measurement file instead of an example</source>
        <translation>a measurement file instead of an example</translation>
    </message>
    <message>
        <source>plot type</source>
        <translation>plot type</translation>
    </message>
    <message>
        <source>channel, nm</source>
        <translation>channel, nm</translation>
    </message>
    <message>
        <source>first or second measurement</source>
        <translation>first or second measurement</translation>
    </message>
    <message>
        <source>number of isolines</source>
        <translation>number of isolines</translation>
    </message>
    <message>
        <source>the isolines&apos; upper bound</source>
        <translation>the isolines&apos; upper bound</translation>
    </message>
    <message>
        <source>the isolines&apos; lower bound</source>
        <translation>the isolines&apos; lower bound</translation>
    </message>
    <message>
        <source>fit the height to the data</source>
        <translation>fit the height to the data</translation>
    </message>
    <message>
        <source>horizontal rotation, degrees</source>
        <translation>horizontal rotation, degrees</translation>
    </message>
    <message>
        <source>vertical rotation, degrees</source>
        <translation>vertical rotation, degrees</translation>
    </message>
    <message>
        <source>a data-set folder (the program&apos;s example folder)</source>
        <translation>a data-set folder (the program&apos;s example folder)</translation>
    </message>
    <message>
        <source>which data set, as Space switches them</source>
        <translation>which data set, as Space switches them</translation>
    </message>
    <message>
        <source>the illumination&apos;s zenith, degrees</source>
        <translation>the illumination&apos;s zenith, degrees</translation>
    </message>
    <message>
        <source>the illumination&apos;s azimuth, degrees</source>
        <translation>the illumination&apos;s azimuth, degrees</translation>
    </message>
    <message>
        <source>the view spinning (right button)</source>
        <translation>the view spinning (right button)</translation>
    </message>
    <message>
        <source>turn of the view, degrees</source>
        <translation>turn of the view, degrees</translation>
    </message>
    <message>
        <source>the diffuse albedo rho</source>
        <translation>the diffuse albedo rho</translation>
    </message>
    <message>
        <source>the facets&apos; albedo rho</source>
        <translation>the facets&apos; albedo rho</translation>
    </message>
    <message>
        <source>the standard deviation of the facets&apos; slope angle, degrees</source>
        <translation>the standard deviation of the facets&apos; slope angle, degrees</translation>
    </message>
    <message>
        <source>the diffuse albedo kd</source>
        <translation>the diffuse albedo kd</translation>
    </message>
    <message>
        <source>the lobe&apos;s albedo ks for light along the normal</source>
        <translation>the lobe&apos;s albedo ks for light along the normal</translation>
    </message>
    <message>
        <source>the lobe&apos;s exponent m (larger: narrower)</source>
        <translation>the lobe&apos;s exponent m (larger: narrower)</translation>
    </message>
    <message>
        <source>the diffuse albedo rho_d</source>
        <translation>the diffuse albedo rho_d</translation>
    </message>
    <message>
        <source>the lobe&apos;s weight rho_s</source>
        <translation>the lobe&apos;s weight rho_s</translation>
    </message>
    <message>
        <source>the lobe&apos;s width alpha, an RMS slope</source>
        <translation>the lobe&apos;s width alpha, an RMS slope</translation>
    </message>
    <message>
        <source>the facets&apos; reflectance F0 at normal incidence</source>
        <translation>the facets&apos; reflectance F0 at normal incidence</translation>
    </message>
    <message>
        <source>the facets&apos; RMS slope m</source>
        <translation>the facets&apos; RMS slope m</translation>
    </message>
    <message>
        <source>the GGX roughness alpha</source>
        <translation>the GGX roughness alpha</translation>
    </message>
    <message>
        <source>the albedo rho</source>
        <translation>the albedo rho</translation>
    </message>
    <message>
        <source>Minnaert&apos;s exponent k (1: Lambert, below 1: brighter at grazing angles)</source>
        <translation>Minnaert&apos;s exponent k (1: Lambert, below 1: brighter at grazing angles)</translation>
    </message>
    <message>
        <source>what the ring records: the mean square f, or Ra, Rq, Rz, RDq</source>
        <translation>what the ring records: the mean square f, or Ra, Rq, Rz, RDq</translation>
    </message>
</context>
</TS>
