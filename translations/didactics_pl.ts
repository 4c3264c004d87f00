<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FileChooser</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReliefDataDialog</name>
    <message>
        <source>New relief data set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relief amplitudes (0 to 2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bump amplitudes (0 to 2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shininess (1 to 1000):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample points per side:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder (new or empty):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shininess: a value given twice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReliefDataJob</name>
    <message>
        <source>Computing the reliefs&apos; reflectance…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New relief data set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling after the relief being computed…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Didactics lesson|*.didactics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Didactics Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometric Directivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Directivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TIncidenceChart</name>
    <message>
        <source>Section in the plane of incidence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TIsolineKey</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKier_geom</name>
    <message>
        <source>About Geometric Directivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometric Directivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean value &lt;i&gt;d&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean square &lt;i&gt;f̃&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directivity factor &lt;i&gt;D&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A  ridges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B  mounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C  bumps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlot_ed</name>
    <message>
        <source>Clear Sky: SZA=49°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Sky: SZA=50°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Sky: SZA=51°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudy Sky: SZA=54°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Plot Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export data: no measurement is loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isoline levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-OPEN-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or load example:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of isolines: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit height to data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal rotation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical rotation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-SAVE-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth %1°, zenith angle %2°: %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of isolines: None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki tekstowe|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obraz JPG|*.jpg|obraz PNG|*.png</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TToolWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1: the picture could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture|*.png|JPEG picture|*.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TView_Ed</name>
    <message>
        <source>obraz JPG|*.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik jednostki podstawowej|*.j_p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About View Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RENDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>include information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the basic unit: the 10 x 10 blobs of the current a, b and c that the surface is tiled from, as a .j_p file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean brightness: picture %1, surface alone %2 (0 black, 255 white)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview: the picture is drawn when the setting rests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings changed since the picture was rendered: press RENDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press RENDER to draw the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number: read as 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tform_hdr</name>
    <message>
        <source>About HDR Directivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Directivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export data: no data set is loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section in the plane of incidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing zenith %1%2, azimuth %3%4: relative reflectance %5 (1 towards the zenith)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example File|*.Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured reflectance|*.binary *.csv *.txt|All files|*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open measured reflectance…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New relief data set…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder: a folder is needed for the data set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewPicture</name>
    <message>
        <source>Arrow shows the North direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
