<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>azymut</translation>
    </message>
    <message>
        <source>split</source>
        <translation>rozsunięcie</translation>
    </message>
    <message>
        <source>turning</source>
        <translation>obrót przekroju</translation>
    </message>
    <message>
        <source>tilt</source>
        <translation>pochylenie</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>obrót</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>odległość</translation>
    </message>
    <message>
        <source>cut-plane</source>
        <translation>płaszczyzna przekroju</translation>
    </message>
    <message>
        <source>range</source>
        <translation>pas chropowatości</translation>
    </message>
    <message>
        <source>sun-zenith</source>
        <translation>KZS</translation>
    </message>
    <message>
        <source>sun-azimuth</source>
        <translation>KPS</translation>
    </message>
    <message>
        <source>view-zenith</source>
        <translation>KZO</translation>
    </message>
    <message>
        <source>view-azimuth</source>
        <translation>KPO</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>podpis</translation>
    </message>
    <message>
        <source>example</source>
        <translation>przykład</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>type</source>
        <translation>typ</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>kanał</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>pomiar</translation>
    </message>
    <message>
        <source>isolines</source>
        <translation>izolinie</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maksimum</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>dopasowanie wysokości</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>set</source>
        <translation>zbiór</translation>
    </message>
    <message>
        <source>zenith</source>
        <translation>kąt zenitalny</translation>
    </message>
    <message>
        <source>spin</source>
        <translation>obracanie</translation>
    </message>
    <message>
        <source>directivity_factor_D_R</source>
        <translation>współczynnik kierunkowości D_R</translation>
    </message>
    <message>
        <source>mean_square_f</source>
        <translation>średni kwadrat f</translation>
    </message>
    <message>
        <source>mean_value_d_R</source>
        <translation>wartość średnia d_R</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>jednostka</translation>
    </message>
    <message>
        <source>data_set</source>
        <translation>zbiór danych</translation>
    </message>
    <message>
        <source>plotted_illumination_azimuth</source>
        <translation>azymut rysowanego oświetlenia</translation>
    </message>
    <message>
        <source>plotted_illumination_zenith</source>
        <translation>kąt zenitalny rysowanego oświetlenia</translation>
    </message>
    <message>
        <source>title</source>
        <translation>tytuł</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>sweeps</source>
        <translation>przemiatania</translation>
    </message>
    <message>
        <source>positions</source>
        <translation>położenia</translation>
    </message>
    <message>
        <source>mean_grey_picture</source>
        <translation>średnia szarość obrazu</translation>
    </message>
    <message>
        <source>mean_grey_surface</source>
        <translation>średnia szarość powierzchni</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>odniesienie</translation>
    </message>
    <message>
        <source>true</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>false</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>first</source>
        <translation>pierwszy</translation>
    </message>
    <message>
        <source>second</source>
        <translation>drugi</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>zwykły</translation>
    </message>
    <message>
        <source>spherical</source>
        <translation>sferyczny</translation>
    </message>
    <message>
        <source>scene units (the patch is 10 across)</source>
        <translation>jednostki sceny (płat ma 10 na 10)</translation>
    </message>
    <message>
        <source>grey level, 0 black .. 255 white</source>
        <translation>poziom szarości, 0 czerń .. 255 biel</translation>
    </message>
    <message>
        <source>Ridged relief: reflectance factor over relief amplitude, bump amplitude and shininess</source>
        <translation>Relief z grzbietami: współczynnik odbicia w zależności od amplitudy reliefu, amplitudy wybrzuszeń i połyskliwości</translation>
    </message>
    <message>
        <source>Crossed relief: reflectance factor over relief amplitude, bump amplitude and shininess</source>
        <translation>Relief skrzyżowany: współczynnik odbicia w zależności od amplitudy reliefu, amplitudy wybrzuszeń i połyskliwości</translation>
    </message>
    <message>
        <source>.</source>
        <translation>,</translation>
    </message>
    <message>
        <source>reflectance factor R (1 towards the zenith)</source>
        <translation>współczynnik odbicia R (1 w kierunku zenitu)</translation>
    </message>
    <message>
        <source>photometer reading R × cos θv (1 towards the zenith)</source>
        <translation>odczyt fotometru R × cos θv (1 w kierunku zenitu)</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>GeometricAccessible</name>
    <message>
        <source>Rough surface cut at azimuth %1°. Profile along the cut: mean value dR %2, mean square %3; directivity factor DR %4.</source>
        <translation>Szorstka powierzchnia przecięta pod azymutem %1°. Profil wzdłuż przekroju: wartość średnia dR %2; średni kwadrat %3; współczynnik kierunkowości DR %4.</translation>
    </message>
    <message>
        <source>Ring: no direction measured yet.</source>
        <translation>Pierścień: nie zmierzono jeszcze żadnego kierunku.</translation>
    </message>
    <message>
        <source>Ring: %1 of 360 degrees measured; smoothest towards %2° (%3), roughest towards %4° (%5).</source>
        <translation>Pierścień: zmierzono %1 z 360 stopni; najgładszy kierunek %2° (%3), najbardziej szorstki %4° (%5).</translation>
    </message>
    <message>
        <source>Surface: ridges A %1, mounds B %2, bumps C %3.</source>
        <translation>Powierzchnia: grzbiety A %1; pagórki B %2; guzki C %3.</translation>
    </message>
    <message>
        <source>A reference is kept.</source>
        <translation>Zachowano odniesienie.</translation>
    </message>
    <message>
        <source>Rough surface and its cut</source>
        <translation>Szorstka powierzchnia i jej przekrój</translation>
    </message>
</context>
<context>
    <name>HdrAccessible</name>
    <message>
        <source>No data set is loaded.</source>
        <translation>Nie wczytano żadnego zbioru danych.</translation>
    </message>
    <message>
        <source>Directional reflectance of %1. Illumination from zenith %2, azimuth %3.</source>
        <translation>Odbicie kierunkowe: %1. Oświetlenie z kąta zenitalnego %2; azymut %3.</translation>
    </message>
    <message>
        <source>The data set shows the nearest illumination it has: zenith %1, azimuth %2.</source>
        <translation>Zbiór danych pokazuje najbliższe oświetlenie, jakie ma: kąt zenitalny %1; azymut %2.</translation>
    </message>
    <message>
        <source>The plot has no values for this illumination.</source>
        <translation>Wykres nie ma wartości dla tego oświetlenia.</translation>
    </message>
    <message>
        <source>A reference is kept: %1.</source>
        <translation>Zachowano odniesienie: %1.</translation>
    </message>
    <message>
        <source>Section in the plane of incidence: no values.</source>
        <translation>Przekrój w płaszczyźnie padania: brak wartości.</translation>
    </message>
    <message>
        <source>Illumination zenith %1.</source>
        <translation>Kąt zenitalny oświetlenia %1.</translation>
    </message>
    <message>
        <source>Reflectance plot</source>
        <translation>Wykres odbicia</translation>
    </message>
    <message>
        <source>Section chart</source>
        <translation>Wykres przekroju</translation>
    </message>
    <message>
        <source>The plot of the %1 is highest towards zenith %2, azimuth %3: %4.</source>
        <translation>Wykres wielkości %1 jest najwyższy w kierunku kąta zenitalnego %2; azymutu %3: %4.</translation>
    </message>
    <message>
        <source>Section in the plane of incidence: the %1 is highest at viewing zenith %2 (positive on the illumination&apos;s side): %3.</source>
        <translation>Przekrój w płaszczyźnie padania: %1 jest największy przy zenitalnym kącie obserwacji %2 (dodatnim po stronie oświetlenia): %3.</translation>
    </message>
    <message>
        <source>It sends back %1 % of the light.</source>
        <translation>Odsyła %1 % światła.</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Mean square </source>
        <translation>Średni kwadrat </translation>
    </message>
    <message>
        <source>Mean value </source>
        <translation>Wartość średnia </translation>
    </message>
    <message>
        <source>Directivity factor</source>
        <translation>Wsp. kierunkowości</translation>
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
        <translation>najwyżej {most} wartości, a nie {count}</translation>
    </message>
    <message>
        <source>unknown option &apos;{option}&apos;</source>
        <translation>nieznana opcja &apos;{option}&apos;</translation>
    </message>
    <message>
        <source>option --{option} needs a value</source>
        <translation>opcja --{option} wymaga wartości</translation>
    </message>
    <message>
        <source>option --{option} takes no value</source>
        <translation>opcja --{option} nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a whole number</source>
        <translation>&apos;{text}&apos; nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is outside {range}</source>
        <translation>&apos;{text}&apos; leży poza zakresem {range}</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a number</source>
        <translation>&apos;{text}&apos; nie jest liczbą</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not one of {choices}</source>
        <translation>&apos;{text}&apos; nie jest żadną z wartości: {choices}</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a valid integer value</source>
        <translation>&apos;{text}&apos; nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a valid time</source>
        <translation>&apos;{text}&apos; nie jest poprawnym czasem</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a valid floating point value</source>
        <translation>&apos;{text}&apos; nie jest poprawną liczbą</translation>
    </message>
    <message>
        <source>Cannot open file {file}</source>
        <translation>Nie można otworzyć pliku {file}</translation>
    </message>
    <message>
        <source>Read beyond end of file {file}</source>
        <translation>Odczyt poza końcem pliku {file}</translation>
    </message>
    <message>
        <source>Read beyond end of file {file}: {detail}</source>
        <translation>Odczyt poza końcem pliku {file}: {detail}</translation>
    </message>
    <message>
        <source>Cannot write file {file}</source>
        <translation>Nie można zapisać pliku {file}</translation>
    </message>
    <message>
        <source>line {line}, {field}</source>
        <translation>wiersz {line}, {field}</translation>
    </message>
    <message>
        <source>line {line}</source>
        <translation>wiersz {line}</translation>
    </message>
    <message>
        <source>{file}, line {line}, {field}</source>
        <translation>{file}, wiersz {line}, {field}</translation>
    </message>
    <message>
        <source>{file}, line {line}</source>
        <translation>{file}, wiersz {line}</translation>
    </message>
    <message>
        <source>{place}: {what}</source>
        <translation>{place}: {what}</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Cannot write file {file}: {reason}</source>
        <translation>Nie można zapisać pliku {file}: {reason}</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>nazwa zawiera znak NUL</translation>
    </message>
    <message>
        <source>the name is not a file name</source>
        <translation>nazwa nie jest nazwą pliku</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>jest tylko do odczytu</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>jest dowiązaniem do nieistniejącego miejsca</translation>
    </message>
    <message>
        <source>{some} or {last}</source>
        <translation>{some} lub {last}</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is not a finite number</source>
        <translation>&apos;{text}&apos; nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>&apos;{text}&apos; is neither true nor false</source>
        <translation>&apos;{text}&apos; nie jest ani true, ani false</translation>
    </message>
    <message>
        <source>a number is expected</source>
        <translation>oczekiwano liczby</translation>
    </message>
    <message>
        <source>the number is not finite</source>
        <translation>liczba nie jest skończona</translation>
    </message>
    <message>
        <source>{value} is not a whole number</source>
        <translation>{value} nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>{value} is outside {range}</source>
        <translation>{value} leży poza zakresem {range}</translation>
    </message>
    <message>
        <source>true or false is expected</source>
        <translation>oczekiwano true lub false</translation>
    </message>
    <message>
        <source>one of {choices} is expected</source>
        <translation>oczekiwano jednej z wartości: {choices}</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>oczekiwano tekstu</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>{field}: {problem}</source>
        <translation>{field}: {problem}</translation>
    </message>
    <message>
        <source>option --{option} is not one of {tool}&apos;s</source>
        <translation>opcja --{option} nie należy do opcji narzędzia {tool}</translation>
    </message>
    <message>
        <source>--{option}: {problem}</source>
        <translation>--{option}: {problem}</translation>
    </message>
    <message>
        <source>Cannot write folder {folder}: {reason}</source>
        <translation>Nie można zapisać folderu {folder}: {reason}</translation>
    </message>
    <message>
        <source>Cannot write folder {folder}</source>
        <translation>Nie można zapisać folderu {folder}</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>nazwa jest pusta</translation>
    </message>
    <message>
        <source>it is the root folder</source>
        <translation>jest to folder główny systemu</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>nie jest to folder</translation>
    </message>
    <message>
        <source>it holds other files; choose a new or an empty folder</source>
        <translation>zawiera inne pliki; wybierz nowy lub pusty folder</translation>
    </message>
    <message>
        <source>it holds other files and no {marker}; choose a new or an empty folder</source>
        <translation>zawiera inne pliki i nie ma w nim {marker}; wybierz nowy lub pusty folder</translation>
    </message>
    <message>
        <source>Cannot open folder {folder}</source>
        <translation>Nie można otworzyć folderu {folder}</translation>
    </message>
    <message>
        <source>{option}: two values with the same hundredths</source>
        <translation>{option}: dwie wartości o tych samych setnych</translation>
    </message>
    <message>
        <source>--wavebands: three wavebands, separated by commas</source>
        <translation>--wavebands: trzy pasma, rozdzielone przecinkami</translation>
    </message>
    <message>
        <source>--wavebands: &apos;{band}&apos; is not NM:DIFFUSE:SPECULAR</source>
        <translation>--wavebands: &apos;{band}&apos; nie ma postaci NM:ROZPROSZONE:ZWIERCIADLANE</translation>
    </message>
    <message>
        <source>--wavebands: &apos;{band}&apos; reflects more light than it receives</source>
        <translation>--wavebands: &apos;{band}&apos; odbija więcej światła, niż otrzymuje</translation>
    </message>
    <message>
        <source>{where}: {tool}.{field}: {problem}</source>
        <translation>{where}: {tool}.{field}: {problem}</translation>
    </message>
    <message>
        <source>{where}: {tool}.{field}: not a setting of {tool}</source>
        <translation>{where}: {tool}.{field}: nie jest ustawieniem narzędzia {tool}</translation>
    </message>
    <message>
        <source>{file}: {what}</source>
        <translation>{file}: {what}</translation>
    </message>
    <message>
        <source>not a lesson: the JSON is broken at byte {byte} ({reason})</source>
        <translation>to nie jest lekcja: JSON jest uszkodzony w bajcie {byte} ({reason})</translation>
    </message>
    <message>
        <source>not a lesson: a lesson is one JSON object</source>
        <translation>to nie jest lekcja: lekcja jest jednym obiektem JSON</translation>
    </message>
    <message>
        <source>version: missing (1 is expected)</source>
        <translation>version: brak (oczekiwano 1)</translation>
    </message>
    <message>
        <source>version: a whole number from 1 is expected</source>
        <translation>version: oczekiwano liczby całkowitej od 1</translation>
    </message>
    <message>
        <source>version: {version} is newer than this program reads ({newest}); a newer Didactics opens it</source>
        <translation>version: {version} jest nowsza niż ta, którą czyta ten program ({newest}); otworzy ją nowszy Didactics</translation>
    </message>
    <message>
        <source>title: missing</source>
        <translation>title: brak</translation>
    </message>
    <message>
        <source>open: a list of tools is expected</source>
        <translation>open: oczekiwano listy narzędzi</translation>
    </message>
    <message>
        <source>open: an entry is not a tool ({tools})</source>
        <translation>open: wpis nie jest narzędziem ({tools})</translation>
    </message>
    <message>
        <source>open: &apos;{entry}&apos; is not a tool ({tools})</source>
        <translation>open: &apos;{entry}&apos; nie jest narzędziem ({tools})</translation>
    </message>
    <message>
        <source>{tool}: an object of settings is expected</source>
        <translation>{tool}: oczekiwano obiektu z ustawieniami</translation>
    </message>
    <message>
        <source>Cannot read file {file}</source>
        <translation>Nie można odczytać pliku {file}</translation>
    </message>
    <message>
        <source>{file}: not a lesson: {bytes} bytes, a lesson holds at most {most}</source>
        <translation>{file}: to nie jest lekcja: {bytes} bajtów, a lekcja ma najwyżej {most}</translation>
    </message>
    <message>
        <source>{link}: not a link to a tool</source>
        <translation>{link}: to nie jest odnośnik do narzędzia</translation>
    </message>
    <message>
        <source>{link}: &apos;{name}&apos; is not a tool ({tools})</source>
        <translation>{link}: &apos;{name}&apos; nie jest narzędziem ({tools})</translation>
    </message>
    <message>
        <source>the cut cannot turn while the surface is split</source>
        <translation>przekrój nie może się obracać, gdy powierzchnia jest rozsunięta</translation>
    </message>
    <message>
        <source>A basic unit of {side} x {side} blobs is outside 1 x 1 .. {most} x {most}</source>
        <translation>Jednostka podstawowa z {side} x {side} garbów leży poza zakresem 1 x 1 .. {most} x {most}</translation>
    </message>
    <message>
        <source>A composite of {side} x {side} units of {count} blobs exceeds {most} blobs</source>
        <translation>Złożenie {side} x {side} jednostek po {count} garbów przekracza {most} garbów</translation>
    </message>
    <message>
        <source>A depth map of {count} blobs is outside 0 .. {most}</source>
        <translation>Mapa głębokości z {count} garbów leży poza zakresem 0 .. {most}</translation>
    </message>
    <message>
        <source>A depth map size exponent of {exponent} is outside 1 .. {most}</source>
        <translation>Wykładnik rozmiaru mapy głębokości {exponent} leży poza zakresem 1 .. {most}</translation>
    </message>
    <message>
        <source>{count} suns are outside 0 .. {most}</source>
        <translation>Liczba słońc {count} leży poza zakresem 0 .. {most}</translation>
    </message>
    <message>
        <source>the positions per sweep</source>
        <translation>liczba położeń na przemiatanie</translation>
    </message>
    <message>
        <source>the sweeps</source>
        <translation>liczba przemiatań</translation>
    </message>
    <message>
        <source>the time</source>
        <translation>czas</translation>
    </message>
    <message>
        <source>the position</source>
        <translation>położenie</translation>
    </message>
    <message>
        <source>Invalid Data: {file}</source>
        <translation>Błędne dane: {file}</translation>
    </message>
    <message>
        <source>Invalid Data: the example measurement</source>
        <translation>Błędne dane: przykładowy pomiar</translation>
    </message>
    <message>
        <source>Invalid manifest file {file}: line {line} {what}</source>
        <translation>Błędny plik manifestu {file}: wiersz {line} {what}</translation>
    </message>
    <message>
        <source>is not &quot;{first}&quot;</source>
        <translation>nie brzmi „{first}”</translation>
    </message>
    <message>
        <source>is missing (the run)</source>
        <translation>brakuje go (przebieg)</translation>
    </message>
    <message>
        <source>is not &quot;run&quot; and the run&apos;s name</source>
        <translation>nie jest słowem „run” z nazwą przebiegu</translation>
    </message>
    <message>
        <source>is not &quot;folder&quot;, a folder&apos;s name, its file count and checksum</source>
        <translation>nie jest słowem „folder” z nazwą folderu, liczbą plików i sumą kontrolną</translation>
    </message>
    <message>
        <source>names a folder listed before</source>
        <translation>podaje folder wymieniony wcześniej</translation>
    </message>
    <message>
        <source>Invalid index file {file}: {what}</source>
        <translation>Błędny plik indeksu {file}: {what}</translation>
    </message>
    <message>
        <source>the first count</source>
        <translation>pierwsza liczba</translation>
    </message>
    <message>
        <source>the second count</source>
        <translation>druga liczba</translation>
    </message>
    <message>
        <source>the third count</source>
        <translation>trzecia liczba</translation>
    </message>
    <message>
        <source>the first count is missing</source>
        <translation>brakuje pierwszej liczby</translation>
    </message>
    <message>
        <source>the second count is missing</source>
        <translation>brakuje drugiej liczby</translation>
    </message>
    <message>
        <source>the third count is missing</source>
        <translation>brakuje trzeciej liczby</translation>
    </message>
    <message>
        <source>The data set {file} is in the folder {folder}, which a run writing data sets left unfinished</source>
        <translation>Zbiór danych {file} leży w folderze {folder}, którego zapis zbiorów danych nie został dokończony</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>Invalid manifest file {file}: it is too large</source>
        <translation>Błędny plik manifestu {file}: jest za duży</translation>
    </message>
    <message>
        <source>Read beyond end of file; the file is empty</source>
        <translation>Odczyt poza końcem pliku; plik jest pusty</translation>
    </message>
    <message>
        <source>Read beyond end of file; the three counts are missing</source>
        <translation>Odczyt poza końcem pliku; brakuje trzech liczb</translation>
    </message>
    <message>
        <source>the three counts are missing</source>
        <translation>brakuje trzech liczb</translation>
    </message>
    <message>
        <source>the second and third counts are missing</source>
        <translation>brakuje drugiej i trzeciej liczby</translation>
    </message>
    <message>
        <source>every count must be at least 1</source>
        <translation>każda liczba musi wynosić co najmniej 1</translation>
    </message>
    <message>
        <source>the counts ask for more than {mebibytes} MiB of samples</source>
        <translation>liczby wymagają ponad {mebibytes} MiB próbek</translation>
    </message>
    <message>
        <source>Read beyond end of file; the counts promise {count} lines of folder names, lines 3 to {last}</source>
        <translation>Odczyt poza końcem pliku; liczby zapowiadają {count} wierszy nazw folderów, wiersze od 3 do {last}</translation>
    </message>
    <message>
        <source>it holds {got} bytes, a sample file {size}</source>
        <translation>ma {got} bajtów, a plik próbek {size}</translation>
    </message>
    <message>
        <source>The data set {file} does not match its manifest: folder {folder} {what}</source>
        <translation>Zbiór danych {file} nie zgadza się ze swoim manifestem: folder {folder} {what}</translation>
    </message>
    <message>
        <source>is not listed in it</source>
        <translation>nie jest w nim wymieniony</translation>
    </message>
    <message>
        <source>holds {count} files, not the {written} it was written with</source>
        <translation>zawiera {count} plików, a nie {written}, z którymi został zapisany</translation>
    </message>
    <message>
        <source>holds files other than those it was written with</source>
        <translation>zawiera inne pliki niż te, z którymi został zapisany</translation>
    </message>
    <message>
        <source>Cannot open file {file} (nor {example} in the program&apos;s example folder)</source>
        <translation>Nie można otworzyć pliku {file} (ani {example} w folderze przykładów programu)</translation>
    </message>
    <message>
        <source>{file}: too short for a MERL BRDF ({bytes} bytes, the header alone has 12)</source>
        <translation>{file}: za krótki na BRDF MERL ({bytes} bajtów, sam nagłówek ma 12)</translation>
    </message>
    <message>
        <source>{file}: a MERL BRDF of {first} x {second} x {third} samples; only 90 x 90 x 180 can be read</source>
        <translation>{file}: BRDF MERL z {first} x {second} x {third} próbek; odczytać można tylko 90 x 90 x 180</translation>
    </message>
    <message>
        <source>{file}: {bytes} bytes where a MERL BRDF of 90 x 90 x 180 samples has {size} (the file is cut short)</source>
        <translation>{file}: {bytes} bajtów, a BRDF MERL z 90 x 90 x 180 próbek ma {size} (plik jest ucięty)</translation>
    </message>
    <message>
        <source>{file}: {bytes} bytes where a MERL BRDF of 90 x 90 x 180 samples has {size} (the file is too long)</source>
        <translation>{file}: {bytes} bajtów, a BRDF MERL z 90 x 90 x 180 próbek ma {size} (plik jest za długi)</translation>
    </message>
    <message>
        <source>{file}: sample {sample} of the red channel is not a finite number</source>
        <translation>{file}: próbka {sample} kanału czerwonego nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>{file}: sample {sample} of the green channel is not a finite number</source>
        <translation>{file}: próbka {sample} kanału zielonego nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>{file}: sample {sample} of the blue channel is not a finite number</source>
        <translation>{file}: próbka {sample} kanału niebieskiego nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>{file}: larger than a MERL BRDF of 90 x 90 x 180 samples ({size} bytes)</source>
        <translation>{file}: większy niż BRDF MERL z 90 x 90 x 180 próbek ({size} bajtów)</translation>
    </message>
    <message>
        <source>{file}: too few measured directions to fill the grid: {count} of {pairs} illumination and viewing pairs lie more than {reach} degrees from any measured one</source>
        <translation>{file}: za mało zmierzonych kierunków, by wypełnić siatkę: {count} z {pairs} par kierunków oświetlenia i obserwacji leży dalej niż {reach} stopni od każdej zmierzonej</translation>
    </message>
    <message>
        <source>No data set to write</source>
        <translation>Brak zbioru danych do zapisania</translation>
    </message>
    <message>
        <source>it holds {got} bytes, the image {size}</source>
        <translation>ma {got} bajtów, a obraz {size}</translation>
    </message>
    <message>
        <source>more than seven numbers</source>
        <translation>więcej niż siedem liczb</translation>
    </message>
    <message>
        <source>four angles and one to three values are needed, the line has {count} numbers</source>
        <translation>potrzeba czterech kątów i od jednej do trzech wartości, a wiersz ma {count} liczb</translation>
    </message>
    <message>
        <source>{count} values where the first measurement has {first}</source>
        <translation>{count} wartości, a pierwszy pomiar ma {first}</translation>
    </message>
    <message>
        <source>illumination zenith out of range (0 to 90 degrees)</source>
        <translation>kąt zenitalny oświetlenia poza zakresem (od 0 do 90 stopni)</translation>
    </message>
    <message>
        <source>viewing zenith out of range (0 to 90 degrees)</source>
        <translation>kąt zenitalny obserwacji poza zakresem (od 0 do 90 stopni)</translation>
    </message>
    <message>
        <source>illumination azimuth out of range (-360 to 360 degrees)</source>
        <translation>azymut oświetlenia poza zakresem (od -360 do 360 stopni)</translation>
    </message>
    <message>
        <source>viewing azimuth out of range (-360 to 360 degrees)</source>
        <translation>azymut obserwacji poza zakresem (od -360 do 360 stopni)</translation>
    </message>
    <message>
        <source>{file}: more than {most} measurements</source>
        <translation>{file}: ponad {most} pomiarów</translation>
    </message>
    <message>
        <source>{file}: no measurement in the table</source>
        <translation>{file}: w tabeli nie ma żadnego pomiaru</translation>
    </message>
    <message>
        <source>{file}: larger than the {megabytes} MB a reflectance table may have</source>
        <translation>{file}: większy niż {megabytes} MB, które może mieć tabela współczynnika odbicia</translation>
    </message>
    <message>
        <source>{folder}: choose a new or empty folder for the data set</source>
        <translation>{folder}: wybierz nowy lub pusty folder na zbiór danych</translation>
    </message>
    <message>
        <source>option --{option} is given more than once</source>
        <translation>opcja --{option} podana więcej niż raz</translation>
    </message>
    <message>
        <source>options --{other} and --{option} are both given; one of them is meant</source>
        <translation>podano obie opcje --{other} i --{option}; chodzi o jedną z nich</translation>
    </message>
    <message>
        <source>Cannot open file {file}: {detail}</source>
        <translation>Nie można otworzyć pliku {file}: {detail}</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>potok nazwany (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>nie zwykły plik</translation>
    </message>
    <message>
        <source>it is {kind}, not a file</source>
        <translation>jest to {kind}, a nie plik</translation>
    </message>
    <message>
        <source>there is no folder {name}</source>
        <translation>nie ma folderu {name}</translation>
    </message>
    <message>
        <source>{name} is {kind}, not a folder</source>
        <translation>{name} to {kind}, a nie folder</translation>
    </message>
    <message>
        <source>{name} holds no data set (Inter_dat.ttxt.txt)</source>
        <translation>w {name} nie ma zbioru danych (Inter_dat.ttxt.txt)</translation>
    </message>
    <message>
        <source>there is no file {name}</source>
        <translation>nie ma pliku {name}</translation>
    </message>
    <message>
        <source>{name} is not a measurement</source>
        <translation>{name} nie jest pomiarem</translation>
    </message>
    <message>
        <source>Cannot read file {file}: {detail}</source>
        <translation>Nie można odczytać pliku {file}: {detail}</translation>
    </message>
    <message>
        <source>{maximum} is below the minimum {minimum}</source>
        <translation>{maximum} jest mniejsze od minimum {minimum}</translation>
    </message>
    <message>
        <source>{file}: {count} of {total} imported values are not finite (beyond the range of the data set&apos;s numbers); no data set is made</source>
        <translation>{file}: {count} z {total} zaimportowanych wartości nie jest skończonych (wykraczają poza zakres liczb zbioru danych); zbiór danych nie powstaje</translation>
    </message>
    <message>
        <source>{entry}: one text for both languages (English and Polish texts are written {texts})</source>
        <translation>{entry}: jeden tekst dla obu języków (teksty angielski i polski zapisuje się {texts})</translation>
    </message>
    <message>
        <source>{entry}: a text is expected, or texts by language ({texts})</source>
        <translation>{entry}: oczekiwano tekstu albo tekstów według języków ({texts})</translation>
    </message>
    <message>
        <source>{entry}.{language}: not a language of the program (en, pl)</source>
        <translation>{entry}.{language}: to nie jest język programu (en, pl)</translation>
    </message>
    <message>
        <source>{entry}.{language}: a text is expected</source>
        <translation>{entry}.{language}: oczekiwano tekstu</translation>
    </message>
    <message>
        <source>{entry}: no text in any language</source>
        <translation>{entry}: brak tekstu w jakimkolwiek języku</translation>
    </message>
    <message>
        <source>{entry}: no English text (the Polish one is shown)</source>
        <translation>{entry}: brak tekstu angielskiego (pokazywany jest polski)</translation>
    </message>
    <message>
        <source>{entry}: no Polish text (the English one is shown)</source>
        <translation>{entry}: brak tekstu polskiego (pokazywany jest angielski)</translation>
    </message>
    <message>
        <source>&apos;{name}&apos; is none of {models}</source>
        <translation>&apos;{name}&apos; nie jest żadnym z modeli: {models}</translation>
    </message>
    <message>
        <source>no parameter of {model} (it has {names})</source>
        <translation>to nie jest parametr modelu {model} (ma on: {names})</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>podano dwukrotnie</translation>
    </message>
    <message>
        <source>no model named</source>
        <translation>nie podano modelu</translation>
    </message>
    <message>
        <source>&apos;{word}&apos; is not PARAMETER=VALUE</source>
        <translation>&apos;{word}&apos; nie ma postaci PARAMETR=WARTOŚĆ</translation>
    </message>
    <message>
        <source>step {step}: {what}</source>
        <translation>krok {step}: {what}</translation>
    </message>
    <message>
        <source>{file}: step {step}</source>
        <translation>{file}: krok {step}</translation>
    </message>
    <message>
        <source>{file}: step {step}: {what}</source>
        <translation>{file}: krok {step}: {what}</translation>
    </message>
    <message>
        <source>an object (title, notes, tools) is expected</source>
        <translation>oczekiwano obiektu (title, notes, narzędzia)</translation>
    </message>
    <message>
        <source>{entry}: not a step entry (title, notes, open, or a tool: {tools})</source>
        <translation>{entry}: to nie jest pole kroku (title, notes, open albo narzędzie: {tools})</translation>
    </message>
    <message>
        <source>{entry}: not a lesson entry (version, title, notes, open, steps, or a tool: {tools})</source>
        <translation>{entry}: to nie jest pole lekcji (version, title, notes, open, steps albo narzędzie: {tools})</translation>
    </message>
    <message>
        <source>steps: a list of steps is expected</source>
        <translation>steps: oczekiwano listy kroków</translation>
    </message>
    <message>
        <source>steps: {count} steps, a lesson holds at most {most}</source>
        <translation>steps: {count} kroków, a lekcja może mieć najwyżej {most}</translation>
    </message>
    <message>
        <source>{file}: {bytes} bytes, more than a lesson&apos;s data file may hold ({most})</source>
        <translation>{file}: {bytes} bajtów, więcej, niż może mieć plik danych lekcji ({most})</translation>
    </message>
    <message>
        <source>--ring: &apos;{text}&apos; gives none or full, or the quantity, twice</source>
        <translation>--ring: &apos;{text}&apos; podaje dwa razy none lub full albo wielkość</translation>
    </message>
</context>
<context>
    <name>ModelDataDialog</name>
    <message>
        <source>New model data set</source>
        <translation>Nowy zbiór danych modelu</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>The model&apos;s reflectance factor (π × BRDF) towards the data set&apos;s directions, shown at once; Save… writes it as a data folder.</source>
        <translation>Współczynnik odbicia modelu (π × BRDF) w kierunkach zbioru danych, pokazany od razu; Zapisz… zapisuje go jako folder danych.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Zapisz…</translation>
    </message>
</context>
<context>
    <name>PlotAccessible</name>
    <message>
        <source>%1 %2 at azimuth %3°, zenith angle %4°</source>
        <translation>%1 %2 przy azymucie %3°; kącie zenitalnym %4°</translation>
    </message>
    <message>
        <source>No measurement is loaded.</source>
        <translation>Nie wczytano żadnego pomiaru.</translation>
    </message>
    <message>
        <source>Spherical plot of channel %1 nm, measurement %2.</source>
        <translation>Wykres sferyczny kanału %1 nm, pomiar %2.</translation>
    </message>
    <message>
        <source>Plot of channel %1 nm, measurement %2.</source>
        <translation>Wykres kanału %1 nm, pomiar %2.</translation>
    </message>
    <message>
        <source>Highest: %1. Lowest: %2.</source>
        <translation>Najwyżej: %1. Najniżej: %2.</translation>
    </message>
    <message>
        <source>A reference is kept.</source>
        <translation>Zachowano odniesienie.</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quit Didactics?</source>
        <translation>Zakończyć program Didactics?</translation>
    </message>
    <message>
        <source>Esc ends the program and closes every window.</source>
        <translation>Esc kończy program i zamyka wszystkie okna.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
    <message>
        <source>Other tool windows are open.</source>
        <translation>Otwarte są okna innych narzędzi.</translation>
    </message>
    <message>
        <source>A kept reference would be lost.</source>
        <translation>Zachowane odniesienie zostałoby utracone.</translation>
    </message>
    <message>
        <source>A lesson is open.</source>
        <translation>Otwarta jest lekcja.</translation>
    </message>
</context>
<context>
    <name>ReliefDataDialog</name>
    <message>
        <source>New relief data set</source>
        <translation>Nowy zbiór danych reliefu</translation>
    </message>
    <message>
        <source>Relief amplitudes (0 to 2):</source>
        <translation>Amplitudy reliefu (od 0 do 2):</translation>
    </message>
    <message>
        <source>Bump amplitudes (0 to 2):</source>
        <translation>Amplitudy wybrzuszeń (od 0 do 2):</translation>
    </message>
    <message>
        <source>Shininess (1 to 1000):</source>
        <translation>Połyskliwość (od 1 do 1000):</translation>
    </message>
    <message>
        <source>Sample points per side:</source>
        <translation>Punkty próbkowania na bok:</translation>
    </message>
    <message>
        <source>Folder (new or empty):</source>
        <translation>Folder (nowy lub pusty):</translation>
    </message>
    <message>
        <source>Shininess: a value given twice</source>
        <translation>Połyskliwość: wartość podana dwukrotnie</translation>
    </message>
    <message>
        <source>HDR relief data</source>
        <translation>Dane reliefów HDR</translation>
    </message>
    <message>
        <source>Relief amplitudes</source>
        <translation>Amplitudy reliefu</translation>
    </message>
    <message>
        <source>Bump amplitudes</source>
        <translation>Amplitudy wybrzuszeń</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Połyskliwość</translation>
    </message>
</context>
<context>
    <name>ReliefDataJob</name>
    <message>
        <source>Computing the reliefs&apos; reflectance…</source>
        <translation>Obliczanie współczynnika odbicia reliefów…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>New relief data set</source>
        <translation>Nowy zbiór danych reliefu</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Anulowanie…</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>The lesson&apos;s link %1 is not followed: a lesson links only to the tools and to pages in its own folder</source>
        <translation>Łącze lekcji %1 nie zostało otwarte: lekcja prowadzi tylko do narzędzi i do stron we własnym folderze</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Links of the page</source>
        <translation>Odnośniki strony</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Didactics lesson|*.didactics</source>
        <translation>Lekcja Didactics|*.didactics</translation>
    </message>
    <message>
        <source>Didactics Menu</source>
        <translation>Menu programu Didactics</translation>
    </message>
    <message>
        <source>Geometric Directivity</source>
        <translation>Kierunkowość geometryczna</translation>
    </message>
    <message>
        <source>HDR Directivity</source>
        <translation>Kierunkowość HDR</translation>
    </message>
    <message>
        <source>View Editor</source>
        <translation>Edytor widoku</translation>
    </message>
    <message>
        <source>Plot Editor</source>
        <translation>Edytor wykresów</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <translation>Otwórz lekcję…</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <translation>Zapisz lekcję…</translation>
    </message>
    <message>
        <source>Example lessons</source>
        <translation>Przykładowe lekcje</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(nie znaleziono żadnej)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>Program będzie mówił wybranym językiem od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>Paragraphs are separated by an empty line; a line that starts with a number (1. 2. 3.) is a question.</source>
        <translation>Akapity oddziela pusty wiersz; wiersz zaczynający się od numeru (1. 2. 3.) jest pytaniem.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notatki:</translation>
    </message>
    <message>
        <source>Save lesson with its data…</source>
        <translation>Zapisz lekcję z jej danymi…</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Pokaż notatki</translation>
    </message>
    <message>
        <source>Add step…</source>
        <translation>Dodaj krok…</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Zapisz lekcję</translation>
    </message>
    <message>
        <source>Save lesson with its data</source>
        <translation>Zapisz lekcję z jej danymi</translation>
    </message>
    <message>
        <source>The lesson and the data it uses are in the folder %1; open %2 there.</source>
        <translation>Lekcja i używane przez nią dane są w folderze %1; otwórz tam plik %2.</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Krok %1</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Dodaj krok</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Drukuj kartę pracy…</translation>
    </message>
    <message>
        <source>PDF worksheet|*.pdf</source>
        <translation>Karta pracy PDF|*.pdf</translation>
    </message>
    <message>
        <source>The worksheet is in %1.</source>
        <translation>Karta pracy jest w pliku %1.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Esc quits without asking</source>
        <translation>Esc kończy program bez pytania</translation>
    </message>
    <message>
        <source>Arrange windows</source>
        <translation>Rozmieść okna</translation>
    </message>
</context>
<context>
    <name>TIncidenceChart</name>
    <message>
        <source>Section in the plane of incidence</source>
        <translation>Przekrój w płaszczyźnie padania</translation>
    </message>
    <message>
        <source>sends back %1 % of the light</source>
        <translation>odsyła %1 % światła</translation>
    </message>
    <message>
        <source>viewing zenith (°), light&apos;s side +</source>
        <translation>kąt zenitalny obserwacji (°), strona światła +</translation>
    </message>
    <message>
        <source>light</source>
        <translation>światło</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>lustro</translation>
    </message>
    <message>
        <source>reference: %1</source>
        <translation>odniesienie: %1</translation>
    </message>
</context>
<context>
    <name>TIsolineKey</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>TKier_geom</name>
    <message>
        <source>About Geometric Directivity</source>
        <translation>O narzędziu Kierunkowość geometryczna</translation>
    </message>
    <message>
        <source>Geometric Directivity</source>
        <translation>Kierunkowość geometryczna</translation>
    </message>
    <message>
        <source>Cut azimuth</source>
        <translation>Azymut przekroju</translation>
    </message>
    <message>
        <source>Mean value &lt;i&gt;d&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</source>
        <translation>Średnia &lt;i&gt;d&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Mean square &lt;i&gt;f̃&lt;/i&gt;</source>
        <translation>Średni kwadrat &lt;i&gt;f̃&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Directivity factor &lt;i&gt;D&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</source>
        <translation>Kierunkowość &lt;i&gt;D&lt;/i&gt;&lt;sub&gt;R&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>A  ridges</source>
        <translation>A  grzbiety</translation>
    </message>
    <message>
        <source>B  mounds</source>
        <translation>B  pagórki</translation>
    </message>
    <message>
        <source>C  bumps</source>
        <translation>C  wybrzuszenia</translation>
    </message>
    <message>
        <source>Reference: A = %1, B = %2, C = %3</source>
        <translation>Odniesienie: A = %1; B = %2; C = %3</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Ring shows</source>
        <translation>Pierścień pokazuje</translation>
    </message>
    <message>
        <source>Mean square f̃ (the legend&apos;s)</source>
        <translation>Średni kwadrat f̃ (z legendy)</translation>
    </message>
    <message>
        <source>Ra, arithmetic mean deviation</source>
        <translation>Ra, średnie arytmetyczne odchylenie</translation>
    </message>
    <message>
        <source>Rq, root mean square deviation</source>
        <translation>Rq, odchylenie średniokwadratowe</translation>
    </message>
    <message>
        <source>Rz, peak to valley</source>
        <translation>Rz, od wierzchołka do doliny</translation>
    </message>
    <message>
        <source>RΔq, root mean square slope</source>
        <translation>RΔq, średniokwadratowe nachylenie</translation>
    </message>
</context>
<context>
    <name>TPlot_ed</name>
    <message>
        <source>Clear Sky: SZA=49°</source>
        <translation>Pogodne: KZS=49°</translation>
    </message>
    <message>
        <source>Clear Sky: SZA=50°</source>
        <translation>Pogodne: KZS=50°</translation>
    </message>
    <message>
        <source>Clear Sky: SZA=51°</source>
        <translation>Pogodne: KZS=51°</translation>
    </message>
    <message>
        <source>Cloudy Sky: SZA=54°</source>
        <translation>Pochmurne: KZS=54°</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>About Plot Editor</source>
        <translation>O narzędziu Edytor wykresów</translation>
    </message>
    <message>
        <source>Plot Editor</source>
        <translation>Edytor wykresów</translation>
    </message>
    <message>
        <source>Cannot export data: no measurement is loaded</source>
        <translation>Nie można wyeksportować danych: nie wczytano żadnego pomiaru</translation>
    </message>
    <message>
        <source>Values in %1</source>
        <translation>Wartości w %1</translation>
    </message>
    <message>
        <source>Isoline levels</source>
        <translation>Poziomy izolinii</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>-OPEN-</source>
        <translation>OTWÓRZ</translation>
    </message>
    <message>
        <source>or load example:</source>
        <translation>lub przykład:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Plot type</source>
        <translation>Typ wykresu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sferyczny</translation>
    </message>
    <message>
        <source>Channel (nm)</source>
        <translation>Kanał (nm)</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Pierwszy</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Drugi</translation>
    </message>
    <message>
        <source>Number of isolines: %1</source>
        <translation>Liczba izolinii: %1</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ZASTOSUJ</translation>
    </message>
    <message>
        <source>Fit height to data</source>
        <translation>Dopasuj wysokość do danych</translation>
    </message>
    <message>
        <source>Horizontal rotation: %1</source>
        <translation>Obrót poziomy: %1°</translation>
    </message>
    <message>
        <source>Vertical rotation: %1</source>
        <translation>Obrót pionowy: %1°</translation>
    </message>
    <message>
        <source>-SAVE-</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Błędne dane</translation>
    </message>
    <message>
        <source>Azimuth %1°, zenith angle %2°: %3 %4</source>
        <translation>Azymut %1°; kąt zenitalny %2°: %3 %4</translation>
    </message>
    <message>
        <source>Number of isolines: None</source>
        <translation>Liczba izolinii: brak</translation>
    </message>
    <message>
        <source>Pliki tekstowe|*.txt</source>
        <translation>Pliki tekstowe|*.txt</translation>
    </message>
    <message>
        <source>obraz JPG|*.jpg|obraz PNG|*.png</source>
        <translation>Obraz JPEG|*.jpg|Obraz PNG|*.png</translation>
    </message>
    <message>
        <source>Nothing to keep: no measurement is loaded</source>
        <translation>Nie ma czego zachować: nie wczytano pomiaru</translation>
    </message>
    <message>
        <source>first</source>
        <translation>pierwszy</translation>
    </message>
    <message>
        <source>second</source>
        <translation>drugi</translation>
    </message>
    <message>
        <source>%1, saturated (at the top of the range)</source>
        <translation>%1, nasycony (na górnej granicy zakresu)</translation>
    </message>
    <message>
        <source>Saturated: the reading is at the top of the instrument&apos;s range, so the true brightness may be higher</source>
        <translation>Nasycony: odczyt jest na górnej granicy zakresu przyrządu, więc rzeczywista jasność może być większa</translation>
    </message>
    <message>
        <source>Reference (dashed light blue wire): channel %1 nm, %2 measurement</source>
        <translation>Odniesienie (przerywana jasnoniebieska siatka): kanał %1 nm, %2 pomiar</translation>
    </message>
    <message>
        <source>Isoline levels in %1</source>
        <translation>Poziomy izolinii w %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Z dnia: %1</translation>
    </message>
</context>
<context>
    <name>TToolWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Zapisz obraz…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć stan początkowy</translation>
    </message>
    <message>
        <source>Cannot write file %1: the picture could not be drawn</source>
        <translation>Nie można zapisać pliku %1: nie udało się narysować obrazu</translation>
    </message>
    <message>
        <source>Export data…</source>
        <translation>Eksportuj dane…</translation>
    </message>
    <message>
        <source>PNG picture|*.png|JPEG picture|*.jpg</source>
        <translation>Obraz PNG|*.png|Obraz JPEG|*.jpg</translation>
    </message>
    <message>
        <source>CSV table|*.csv</source>
        <translation>Tabela CSV|*.csv</translation>
    </message>
    <message>
        <source>Caption on saved pictures</source>
        <translation>Podpis na zapisanych obrazach</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Odniesienie</translation>
    </message>
    <message>
        <source>Keep as reference</source>
        <translation>Zachowaj jako odniesienie</translation>
    </message>
    <message>
        <source>Clear reference</source>
        <translation>Usuń odniesienie</translation>
    </message>
    <message>
        <source>Saved the picture %1</source>
        <translation>Zapisano obraz %1</translation>
    </message>
    <message>
        <source>Exported %1 and %2 to %3</source>
        <translation>Wyeksportowano %1 i %2 do %3</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>Wyeksportowano %1 do %2</translation>
    </message>
    <message>
        <source>The reference drawn over the data: the model %1</source>
        <translation>Odniesienie narysowane na danych: model %1</translation>
    </message>
</context>
<context>
    <name>TView_Ed</name>
    <message>
        <source>obraz JPG|*.jpg</source>
        <translation>Obraz JPEG|*.jpg</translation>
    </message>
    <message>
        <source>Plik jednostki podstawowej|*.j_p</source>
        <translation>Plik jednostki podstawowej|*.j_p</translation>
    </message>
    <message>
        <source>About View Editor</source>
        <translation>O narzędziu Edytor widoku</translation>
    </message>
    <message>
        <source>View Editor</source>
        <translation>Edytor widoku</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Oświetlenie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>RENDER</source>
        <translation>RENDERUJ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>include information</source>
        <translation>dołącz informacje</translation>
    </message>
    <message>
        <source>Save the basic unit: the 10 x 10 blobs of the current a, b and c that the surface is tiled from, as a .j_p file</source>
        <translation>Zapisz jednostkę podstawową: 10 x 10 garbów o bieżących a, b i c, z których złożona jest powierzchnia, jako plik .j_p</translation>
    </message>
    <message>
        <source>Mean brightness: picture %1, surface alone %2 (0 black, 255 white)</source>
        <translation>Średnia jasność: obraz %1; sama powierzchnia %2 (0 czerń, 255 biel)</translation>
    </message>
    <message>
        <source>Preview: the picture is drawn when the setting rests</source>
        <translation>Podgląd: obraz zostanie narysowany, gdy ustawienie przestanie się zmieniać</translation>
    </message>
    <message>
        <source>Settings changed since the picture was rendered: press RENDER</source>
        <translation>Ustawienia zmieniły się od narysowania obrazu: naciśnij RENDERUJ</translation>
    </message>
    <message>
        <source>Press RENDER to draw the picture</source>
        <translation>Naciśnij RENDERUJ, aby narysować obraz</translation>
    </message>
    <message>
        <source>not a number: read as 0</source>
        <translation>to nie jest liczba: przyjęto 0</translation>
    </message>
    <message>
        <source>Reference: a = %1, b = %2, c = %3, SZA %4°, SHA %5°, VZA %6°, VHA %7°</source>
        <translation>Odniesienie: a = %1; b = %2; c = %3; KZS %4°; KPS %5°; KZO %6°; KPO %7°</translation>
    </message>
    <message>
        <source>Mean brightness of the previous picture: picture %1, surface alone %2 (0 black, 255 white)</source>
        <translation>Średnia jasność poprzedniego obrazu: obraz %1; sama powierzchnia %2 (0 czerń, 255 biel)</translation>
    </message>
    <message>
        <source>outside -10..10: read as 0</source>
        <translation>poza zakresem -10..10: przyjęto 0</translation>
    </message>
    <message>
        <source>VHA</source>
        <translation>KPO</translation>
    </message>
    <message>
        <source>VZA</source>
        <translation>KZO</translation>
    </message>
    <message>
        <source>SZA</source>
        <translation>KZS</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>KPS</translation>
    </message>
</context>
<context>
    <name>Tform_hdr</name>
    <message>
        <source>About HDR Directivity</source>
        <translation>O narzędziu Kierunkowość HDR</translation>
    </message>
    <message>
        <source>HDR Directivity</source>
        <translation>Kierunkowość HDR</translation>
    </message>
    <message>
        <source>Cannot export data: no data set is loaded</source>
        <translation>Nie można wyeksportować danych: nie wczytano zbioru danych</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Section in the plane of incidence</source>
        <translation>Przekrój w płaszczyźnie padania</translation>
    </message>
    <message>
        <source>Example File|*.Example</source>
        <translation>Plik przykładu|*.Example</translation>
    </message>
    <message>
        <source>Measured reflectance|*.binary *.csv *.txt|All files|*</source>
        <translation>Zmierzony współczynnik odbicia|*.binary *.csv *.txt|Wszystkie pliki|*</translation>
    </message>
    <message>
        <source>Open measured reflectance…</source>
        <translation>Otwórz zmierzony współczynnik odbicia…</translation>
    </message>
    <message>
        <source>New relief data set…</source>
        <translation>Nowy zbiór danych reliefu…</translation>
    </message>
    <message>
        <source>Folder: a folder is needed for the data set</source>
        <translation>Folder: zbiór danych potrzebuje folderu</translation>
    </message>
    <message>
        <source>%1 — in %2</source>
        <translation>%1 — w %2</translation>
    </message>
    <message>
        <source>set %1, light azimuth %2°, zenith %3°</source>
        <translation>zbiór %1; azymut światła %2°; kąt zenitalny %3°</translation>
    </message>
    <message>
        <source>model %1</source>
        <translation>model %1</translation>
    </message>
    <message>
        <source>Data folder|*</source>
        <translation>Folder danych|*</translation>
    </message>
    <message>
        <source>%1 — not saved</source>
        <translation>%1 — niezapisany</translation>
    </message>
    <message>
        <source>New model data set…</source>
        <translation>Nowy zbiór danych modelu…</translation>
    </message>
    <message>
        <source>Fit a model to this data set…</source>
        <translation>Dopasuj model do tego zbioru danych…</translation>
    </message>
    <message>
        <source>Fit a model</source>
        <translation>Dopasowanie modelu</translation>
    </message>
    <message>
        <source>Model to fit by least squares, each pair of directions weighing cos θi · cos θr:</source>
        <translation>Model do dopasowania metodą najmniejszych kwadratów, każda para kierunków z wagą cos θi · cos θr:</translation>
    </message>
    <message>
        <source>%1. The data set and the reference stay as they were.</source>
        <translation>%1. Zbiór danych i odniesienie pozostają bez zmian.</translation>
    </message>
    <message>
        <source>MERL BRDF|*.binary</source>
        <translation>MERL BRDF|*.binary</translation>
    </message>
    <message>
        <source>Export data set as MERL BRDF…</source>
        <translation>Eksportuj zbiór danych jako MERL BRDF…</translation>
    </message>
    <message>
        <source>MERL BRDF written to %1 (%2 of %3 cells with a value)</source>
        <translation>Zapisano MERL BRDF do %1 (%2 z %3 komórek z wartością)</translation>
    </message>
    <message>
        <source>Model predicted by the relief&apos;s slopes</source>
        <translation>Model przewidziany z nachyleń reliefu</translation>
    </message>
    <message>
        <source>As a photometer reads it (× cos θv)</source>
        <translation>Tak, jak odczytuje fotometr (× cos θv)</translation>
    </message>
    <message>
        <source>photometer reading R × cos θv (1 towards the zenith)</source>
        <translation>odczyt fotometru R × cos θv (1 w kierunku zenitu)</translation>
    </message>
    <message>
        <source>reflectance factor R (1 towards the zenith)</source>
        <translation>współczynnik odbicia R (1 w kierunku zenitu)</translation>
    </message>
    <message>
        <source>Viewing zenith %1%2, azimuth %3%4: %5 %6</source>
        <translation>Kąt zenitalny obserwacji %1%2; azymut %3%4: %5 %6</translation>
    </message>
    <message>
        <source>R × cos θv</source>
        <translation>R × cos θv</translation>
    </message>
    <message>
        <source>reflectance factor R</source>
        <translation>współczynnik odbicia R</translation>
    </message>
    <message>
        <source> (1 towards the zenith)</source>
        <translation> (1 w kierunku zenitu)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>; dashed orange-red wire: reference data %1</source>
        <translation>; przerywana pomarańczowoczerwona siatka: dane odniesienia – %1</translation>
    </message>
    <message>
        <source>; dashed orange-red wire: %1</source>
        <translation>; przerywana pomarańczowoczerwona siatka: %1</translation>
    </message>
    <message>
        <source>The relief&apos;s slopes: Sdq %1 (the RMS gradient), RΔq %2 along x (across the ridges) and %3 along y, the facets&apos; RMS tilt %4°.
Microfacet theory predicts Beckmann m = Sdq = %1, GGX α taken equal to m, and Oren–Nayar σ = the RMS tilt = %4°.

Kept as the reference (dashed orange-red wire), σ as predicted and the albedo fitted to %5:
%6</source>
        <translation>Nachylenia reliefu: Sdq %1 (średniokwadratowy gradient), RΔq %2 wzdłuż x (w poprzek grzbietów) i %3 wzdłuż y, średniokwadratowe pochylenie mikrościanek %4°.
Teoria mikrościanek przewiduje m Beckmanna = Sdq = %1, α GGX przyjęte równe m oraz σ Orena–Nayara = średniokwadratowe pochylenie = %4°.

Zachowano jako odniesienie (przerywana pomarańczowoczerwona siatka), z σ jak przewidziano i albedo dopasowanym do: %5:
%6</translation>
    </message>
    <message>
        <source>Fitted to %1 by least squares, each pair of directions weighing cos θi · cos θr:
%2

The model&apos;s plot is kept as the reference (dashed orange-red wire).</source>
        <translation>Dopasowano do: %1, metodą najmniejszych kwadratów, każda para kierunków z wagą cos θi · cos θr:
%2

Wykres modelu zachowano jako odniesienie (przerywana pomarańczowoczerwona siatka).</translation>
    </message>
    <message>
        <source>; sends back %1 % of the light; reciprocity error %2</source>
        <translation>; odsyła %1 % światła; błąd wzajemności %2</translation>
    </message>
    <message>
        <source>Ridged relief</source>
        <translation>Relief z grzbietami</translation>
    </message>
    <message>
        <source>Crossed relief</source>
        <translation>Relief skrzyżowany</translation>
    </message>
    <message>
        <source>Zenith</source>
        <translation>Zenit</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azymut</translation>
    </message>
    <message>
        <source>Ridged relief: reflectance factor over relief amplitude, bump amplitude and shininess</source>
        <translation>Relief z grzbietami: współczynnik odbicia w zależności od amplitudy reliefu, amplitudy wybrzuszeń i połyskliwości</translation>
    </message>
    <message>
        <source>Crossed relief: reflectance factor over relief amplitude, bump amplitude and shininess</source>
        <translation>Relief skrzyżowany: współczynnik odbicia w zależności od amplitudy reliefu, amplitudy wybrzuszeń i połyskliwości</translation>
    </message>
</context>
<context>
    <name>ViewAccessible</name>
    <message>
        <source>Nothing rendered yet.</source>
        <translation>Jeszcze nic nie wyrenderowano.</translation>
    </message>
    <message>
        <source>Rendered blob surface: mean brightness of the picture %1, of the surface alone %2 (0 black, 255 white).</source>
        <translation>Wyrenderowana powierzchnia: średnia jasność obrazu %1; samej powierzchni %2 (0 czerń, 255 biel).</translation>
    </message>
    <message>
        <source>The settings have changed since; RENDER draws them.</source>
        <translation>Ustawienia zmieniły się od tego czasu; RENDERUJ je narysuje.</translation>
    </message>
    <message>
        <source>Save the basic unit</source>
        <translation>Zapisz jednostkę podstawową</translation>
    </message>
    <message>
        <source>Rendered picture</source>
        <translation>Wyrenderowany obraz</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>Obraz odniesienia</translation>
    </message>
    <message>
        <source>The picture kept as reference, its settings at its foot.</source>
        <translation>Obraz zachowany jako odniesienie, jego ustawienia u dołu.</translation>
    </message>
    <message>
        <source>No reference is kept.</source>
        <translation>Nie zachowano odniesienia.</translation>
    </message>
</context>
<context>
    <name>ViewPicture</name>
    <message>
        <source>Arrow shows the North direction</source>
        <translation>Strzałka wskazuje kierunek północny</translation>
    </message>
    <message>
        <source>a = %1 b = %2 c = %3</source>
        <translation>a = %1; b = %2; c = %3</translation>
    </message>
    <message>
        <source>SZA = %1°, SHA = %2°, VZA = %3°, VHA = %4°</source>
        <translation>KZS = %1°; KPS = %2°; KZO = %3°; KPO = %4°</translation>
    </message>
</context>
<context>
    <name>app::Commands</name>
    <message>
        <source>didactics: unknown option &apos;%1&apos; (see didactics --help)</source>
        <translation>didactics: nieznana opcja &apos;%1&apos; (zob. didactics --help)</translation>
    </message>
    <message>
        <source>didactics: unknown command &apos;%1&apos; (see didactics --help)</source>
        <translation>didactics: nieznane polecenie &apos;%1&apos; (zob. didactics --help)</translation>
    </message>
    <message>
        <source>--example and --file exclude each other</source>
        <translation>--example i --file wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>the ring: cut azimuth, mean square f~ and mean value d_R</source>
        <translation>pierścień: azymut przekroju, średni kwadrat f~ i wartość średnia d_R</translation>
    </message>
    <message>
        <source>the profile along the cut: position, height, mean value d_R</source>
        <translation>profil wzdłuż przekroju: położenie, wysokość, wartość średnia d_R</translation>
    </message>
    <message>
        <source>the brightness histogram, the settings and mean greys as notes</source>
        <translation>histogram jasności, ustawienia i średnie szarości jako uwagi</translation>
    </message>
    <message>
        <source>the measurement: time, sweep azimuth, zenith, four calibrated channels</source>
        <translation>pomiar: czas, azymut przemiatania, kąt zenitalny, cztery skalibrowane kanały</translation>
    </message>
    <message>
        <source>the plotted channel&apos;s grid</source>
        <translation>siatka rysowanego kanału</translation>
    </message>
    <message>
        <source>the plotted grid: viewing zenith and azimuth, relative reflectance</source>
        <translation>rysowana siatka: kąt zenitalny i azymut obserwacji, względny współczynnik odbicia</translation>
    </message>
    <message>
        <source>the section in the plane of incidence</source>
        <translation>przekrój w płaszczyźnie padania</translation>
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
        <translation>Użycie: didactics data NARZĘDZIE [OPCJE] --output PLIK.csv [--DRUGA PLIK.csv]

Zapisuje dane narzędzia jako CSV (UTF-8, przecinek jako separator pól,
kropka jako separator dziesiętny): najpierw ustawienia jako wiersze
&apos;# nazwa = wartość&apos;, potem jeden wiersz nazw kolumn z jednostkami, potem
wiersze danych. Tabele są takie same jak te, które eksportuje okno narzędzia
(Plik &gt; Eksportuj dane...) dla tych samych ustawień. Opcje są takie jak
w poleceniu figure; pominięta opcja zachowuje wartość początkową narzędzia.
Gdy narzędzie ma drugą tabelę, jej opcja podaje drugi plik; bez niej
zapisywana jest tylko pierwsza.
</translation>
    </message>
    <message>
        <source>Exit status: 0 written, 1 the data could not be made or written,
2 wrong options.
</source>
        <translation>Kod wyjścia: 0 zapisano, 1 nie udało się przygotować lub zapisać danych,
2 błędne opcje.
</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; does not end in .csv</source>
        <translation>--%1: &apos;%2&apos; nie kończy się na .csv</translation>
    </message>
    <message>
        <source>which tool? geometric, view, plot or hdr</source>
        <translation>które narzędzie? geometric, view, plot lub hdr</translation>
    </message>
    <message>
        <source>unexpected word &apos;%1&apos;</source>
        <translation>nieoczekiwane słowo &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--output FILE.csv is required</source>
        <translation>--output PLIK.csv jest wymagane</translation>
    </message>
    <message>
        <source>--%1: the same file as --output</source>
        <translation>--%1: ten sam plik co --output</translation>
    </message>
    <message>
        <source>(see didactics data --help)</source>
        <translation>(zob. didactics data --help)</translation>
    </message>
    <message>
        <source>the Geometric Directivity scene, 800 x 581</source>
        <translation>scena Kierunkowości geometrycznej, 800 x 581</translation>
    </message>
    <message>
        <source>the View Editor&apos;s rendered picture, 512 x 512</source>
        <translation>obraz narysowany w Edytorze widoku, 512 x 512</translation>
    </message>
    <message>
        <source>the Plot Editor&apos;s 1024 x 1024 picture</source>
        <translation>obraz Edytora wykresów, 1024 x 1024</translation>
    </message>
    <message>
        <source>the HDR Directivity picture, 800 x 581</source>
        <translation>obraz Kierunkowości HDR, 800 x 581</translation>
    </message>
    <message>
        <source>Exit status: 0 written, 1 the picture could not be drawn or written,
2 wrong options.
</source>
        <translation>Kod wyjścia: 0 zapisano, 1 nie udało się narysować lub zapisać obrazu,
2 błędne opcje.
</translation>
    </message>
    <message>
        <source>--output FILE is required</source>
        <translation>--output PLIK jest wymagane</translation>
    </message>
    <message>
        <source>--lesson: which file?</source>
        <translation>--lesson: który plik?</translation>
    </message>
    <message>
        <source>--output: &apos;%1&apos; ends neither in .png nor in .jpg</source>
        <translation>--output: &apos;%1&apos; nie kończy się ani na .png, ani na .jpg</translation>
    </message>
    <message>
        <source>(see didactics figure --help)</source>
        <translation>(zob. didactics figure --help)</translation>
    </message>
    <message>
        <source>cannot draw: %1</source>
        <translation>nie można rysować: %1</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>nie udało się narysować obrazu</translation>
    </message>
    <message>
        <source>--output FOLDER is required</source>
        <translation>--output FOLDER jest wymagane</translation>
    </message>
    <message>
        <source>--from needs a file name</source>
        <translation>--from wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--%1 does not go with --from</source>
        <translation>--%1 nie łączy się z --from</translation>
    </message>
    <message>
        <source>--shininess: a value given twice</source>
        <translation>--shininess: wartość podana dwukrotnie</translation>
    </message>
    <message>
        <source>(see didactics hdr-data --help)</source>
        <translation>(zob. didactics hdr-data --help)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 jest plikiem, nie folderem</translation>
    </message>
    <message>
        <source>Data sets written to %1 (open HDR.Example there)</source>
        <translation>Zbiory danych zapisano w %1 (otwórz tam HDR.Example)</translation>
    </message>
    <message>
        <source>Usage: didactics lesson check FILE

Reads a lesson file (.didactics) and checks every entry as the program does
when it opens the lesson, without opening a window.

Exit status: 0 the lesson is sound, 1 it is not (the message names the file
and the field), 2 wrong words.
</source>
        <translation>Użycie: didactics lesson check PLIK

Czyta plik lekcji (.didactics) i sprawdza każdy wpis tak, jak robi to
program przy otwieraniu lekcji, bez otwierania okna.

Kod wyjścia: 0 lekcja jest poprawna, 1 nie jest (komunikat podaje plik
i pole), 2 błędne opcje.
</translation>
    </message>
    <message>
        <source>didactics lesson: &apos;check FILE&apos; is expected (see didactics lesson --help)</source>
        <translation>didactics lesson: oczekiwano &apos;check PLIK&apos; (zob. didactics lesson --help)</translation>
    </message>
    <message>
        <source>%1: a sound lesson, &quot;%2&quot;</source>
        <translation>%1: poprawna lekcja, „%2”</translation>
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
        <translation>Użycie: didactics worksheet LEKCJA [--paper a4|letter] --output PLIK.pdf

Zapisuje kartę pracy lekcji jako PDF, bez potrzeby ekranu: tytuł i notatki,
a dalej stronę dla każdego kroku z obrazami narzędzi, podpisem podającym
wielkości z ich wartościami i jednostkami oraz pytaniami kroku z miejscem
na odpowiedzi. Papier to A4 albo Letter tam, gdzie ustawienia regionalne
mierzą w calach (angielski w Stanach Zjednoczonych); --paper wybiera.

Kod wyjścia: 0 zapisano, 1 nie można odczytać lekcji lub zapisać karty
pracy, 2 błędne opcje.
</translation>
    </message>
    <message>
        <source>which lesson?</source>
        <translation>która lekcja?</translation>
    </message>
    <message>
        <source>--output: &apos;%1&apos; does not end in .pdf</source>
        <translation>--output: &apos;%1&apos; nie kończy się na .pdf</translation>
    </message>
    <message>
        <source>(see didactics worksheet --help)</source>
        <translation>(zobacz didactics worksheet --help)</translation>
    </message>
    <message>
        <source>--ring is an option of geometric only</source>
        <translation>--ring jest opcją tylko dla geometric</translation>
    </message>
    <message>
        <source>
With --model NAME the data set is an analytic model&apos;s reflectance factor
(pi x BRDF) towards the tool&apos;s directions, written as an import is; each
parameter is given as --PARAMETER VALUE, the others keep their defaults.
Models and their parameters (range, default):
</source>
        <translation>
Z --model NAZWA zbiór danych to współczynnik odbicia modelu analitycznego
(pi x BRDF) w kierunkach narzędzia, zapisany tak jak import; każdy parametr
podaje się jako --PARAMETR WARTOŚĆ, pozostałe mają wartości domyślne.
Modele i ich parametry (zakres, wartość domyślna):
</translation>
    </message>
    <message>
        <source>--%1 does not go with --model</source>
        <translation>--%1 nie łączy się z --model</translation>
    </message>
    <message>
        <source>--%1 needs --model</source>
        <translation>--%1 wymaga --model</translation>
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
        <translation>Użycie: didactics fit FOLDER --model NAZWA [--set first|second] [--PARAMETR START ...]

Dopasowuje analityczny model odbicia do zbioru danych narzędzia Kierunkowość
HDR (folderu, który ono otwiera) nieliniową metodą najmniejszych kwadratów:
każda para kierunków oświetlenia i obserwacji nad horyzontem ma wagę
cos(zenit oświetlenia) x cos(zenit obserwacji). Wypisuje dopasowane parametry,
ważony błąd średniokwadratowy współczynnika odbicia i model w postaci, jaką
przyjmuje --model. Dopasowanie zaczyna od podanych parametrów, pozostałe od
wartości domyślnych. Kod 1, gdy dopasowanie nie jest zbieżne.

Modele i ich parametry (zakres, wartość domyślna):
</translation>
    </message>
    <message>
        <source>one data folder is needed</source>
        <translation>potrzebny jest jeden folder danych</translation>
    </message>
    <message>
        <source>--model NAME is required</source>
        <translation>--model NAZWA jest wymagane</translation>
    </message>
    <message>
        <source>(see didactics fit --help)</source>
        <translation>(zobacz didactics fit --help)</translation>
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
Z --output-merl PLIK zbiór danych z --model lub --from jest zapisywany także
(a bez --output tylko) jako plik MERL BRDF, podobnie jak zbiór danych, który
pokazuje folder danych, z --data-set FOLDER [--set first|second]: wartości
w kierunkach środków komórek formatu, interpolowane tak jak w narzędziu,
oświetlenie w płaszczyźnie azymutu 0 zbioru danych; komórki pod horyzontem lub
poza oświetleniami zbioru danych są oznaczone jako niezmierzone.
</translation>
    </message>
    <message>
        <source>--output-merl needs a file name</source>
        <translation>--output-merl wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--output-merl needs --model, --from or --data-set</source>
        <translation>--output-merl wymaga --model, --from lub --data-set</translation>
    </message>
    <message>
        <source>--data-set goes with --output-merl and --set only</source>
        <translation>--data-set łączy się tylko z --output-merl i --set</translation>
    </message>
    <message>
        <source>--set goes with --data-set</source>
        <translation>--set łączy się z --data-set</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: ostrzeżenie: %2</translation>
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
        <translation>Użycie: didactics [POLECENIE [OPCJE]]

Program dydaktyczny o tym, jak chropowate powierzchnie odsyłają światło
w różnych kierunkach. Bez polecenia otwiera okno „Menu programu Didactics”.

Z plikiem lekcji (PLIK.didactics) otwiera menu i lekcję.

Polecenia:
  figure NARZĘDZIE [--lesson PLIK] [OPCJE] --output PLIK
        Rysuje obraz narzędzia (geometric, view, plot lub hdr) do pliku PNG
        lub JPEG (według rozszerzenia), bez potrzeby ekranu.
  data NARZĘDZIE [OPCJE] --output PLIK.csv
        Zapisuje dane narzędzia jako tabele CSV, tak jak jego pozycja
        Plik &gt; Eksportuj dane..., bez potrzeby ekranu.
  hdr-data [OPCJE] --output FOLDER
        Oblicza zbiory danych kierunkowego współczynnika odbicia do folderu,
        który otwiera narzędzie Kierunkowość HDR.
  fit FOLDER --model NAZWA
        Dopasowuje analityczny model odbicia do zbioru danych Kierunkowości HDR.
  lesson check PLIK
        Sprawdza plik lekcji (.didactics) bez otwierania okna.
  worksheet LEKCJA --output PLIK.pdf
        Zapisuje kartę pracy lekcji (notatki, obrazy, pytania) jako PDF,
        bez potrzeby ekranu.

Opcje:
  -h, --help     Wyświetla ten tekst i kończy.
      --version  Wyświetla wersję i kończy.
      --data     Pokazuje, gdzie znajdują się strony pomocy i przykładowe dane;
                 kod 1, gdy któregoś z nich brakuje.

&apos;didactics figure --help&apos;, &apos;didactics data --help&apos; i &apos;didactics hdr-data
--help&apos; wymieniają opcje każdego polecenia. Kod wyjścia: 0 wykonano,
1 niepowodzenie, 2 błędne opcje.
</translation>
    </message>
    <message>
        <source>--section is an option of hdr only</source>
        <translation>--section jest opcją tylko dla hdr</translation>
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
        <translation>Użycie: didactics hdr-data [OPCJE] --output FOLDER
        didactics hdr-data --from PLIK --output FOLDER

Oblicza współczynnik odbicia reliefu z grzbietami i reliefu skrzyżowanego
narzędzia Kierunkowość HDR dla każdego zestawienia wybranych parametrów
i zapisuje oba zbiory danych wraz z trzema obrazami narzędzia do FOLDERU
(tworzonego, gdy go brak), gotowe do otwarcia w narzędziu. Ekran nie jest
potrzebny. Folder jest zapisywany w całości: wcześniejszy folder danych
zostaje zastąpiony dopiero, gdy nowy jest kompletny, a folder zawierający
inne pliki jest odrzucany.

  --output FOLDER       dokąd trafiają zbiory danych (wymagane)
  --relief LISTA        amplitudy reliefu, 0..2, do 8 (domyślnie 0.5,1)
  --bumps LISTA         amplitudy wybrzuszeń, 0..2, do 8 (domyślnie 0.25,0.5)
  --shininess LISTA     wykładniki połysku, 1..1000, do 8 (domyślnie 20,60,180)
  --wavebands B,G,R     trzy pasma jako NM:ROZPROSZONE:ZWIERCIADLANE, długość
                        fali 300..2500 nm, albedo rozproszone i zwierciadlane
                        0..1 o sumie najwyżej 1 (domyślnie 450:0.35:0.02,
                        550:0.45:0.02,650:0.55:0.02)
  --samples N           punkty próbkowania na bok reliefu, 2..200 (domyślnie
                        80; czas rośnie z jego kwadratem)
  --shape KSZTAŁT       ridges (domyślnie: relief z grzbietami i relief
                        skrzyżowany) albo v-grooves (długie rowki w kształcie V
                        wzdłuż i w poprzek, o okresie grzbietów; --relief
                        podaje ich wysokość)
  --bounces N           ile razy światło może się odbić w drodze od źródła
                        do obserwatora, 1..64 (domyślnie 64, całe światło;
                        1: odbite raz, bez światła, które jedno zbocze
                        rzuca na drugie)
  --threads N           wątki, 1..64 (domyślnie: rdzenie procesora; wartości
                        są takie same dla każdej liczby)
  --quiet               bez wskaźnika postępu

Elementy list oddziela się przecinkami, a separatorem dziesiętnym jest
kropka. Amplitudy muszą się różnić w setnych częściach (nazywają foldery
próbek).

Z --from PLIK jest natomiast zmierzonym współczynnikiem odbicia: plikiem
MERL BRDF (90 x 90 x 180 próbek) lub tabelą z jednym pomiarem w wierszu:
kąt zenitalny oświetlenia, azymut oświetlenia, kąt zenitalny obserwacji,
azymut obserwacji w stopniach, potem od jednej do trzech wartości BRDF
(pasma), oddzielone przecinkami lub odstępami, &apos;#&apos; rozpoczyna komentarz.
Dane są przepróbkowywane na kierunki narzędzia jako jeden zbiór danych
(zapisany jako pi x BRDF) i zapisywane do FOLDERU, który musi być nowy,
pusty albo być wcześniejszym importem; kierunki nieobjęte danymi wejściowymi
są uzupełniane z sąsiednich pomiarów i liczone w jego tytule. Otwórz tam
Measured.Example. Z --from nie łączy się żadna inna opcja.
</translation>
    </message>
    <message>
        <source>--shape: ridges or v-grooves, not &apos;%1&apos;</source>
        <translation>--shape: ridges albo v-grooves, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>data folder: %1</source>
        <translation>folder danych: %1</translation>
    </message>
    <message>
        <source>found</source>
        <translation>jest</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>FILE.csv</source>
        <translation>PLIK.csv</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>narzędzie</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stopni</translation>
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
        <translation>Użycie: didactics figure NARZĘDZIE [--lesson PLIK] [OPCJE] [--caption] --output PLIK

Rysuje obraz narzędzia do PLIKU: PNG dla .png, JPEG dla .jpg lub .jpeg, bez
potrzeby ekranu (przez ssh, w CI). Obraz jest taki sam jak ten, który okno
narzędzia zapisuje dla tych samych ustawień. Liczby zapisuje się z kropką
jako separatorem dziesiętnym; kąty podaje się w stopniach. Pominięta opcja
zachowuje wartość początkową narzędzia albo wartość z lekcji przy
--lesson PLIK (plik lekcji, .didactics): podane opcje zastępują wartości
z lekcji.
--caption dodaje pod obrazem pasek tekstu: zdania nazywające pokazane
wielkości z ich wartościami i jednostkami. Dla geometric --ring full rysuje
pierścień tak, jak okno pokazuje go po pełnym obrocie przekroju
(domyślne --ring none rysuje go jak na początku); --ring przyjmuje też to,
co pierścień zapisuje, samo lub po przecinku (--ring full,Rz). Dla hdr
--section dodaje po prawej stronie obrazu wykres przekroju w płaszczyźnie
padania.
</translation>
    </message>
</context>
<context>
    <name>app::Worksheet</name>
    <message>
        <source>The surface has ridges of amplitude A = %1, ridges broken into mounds B = %2 and bumps of amplitude C = %3. The cut stands at an azimuth of %4°. Along the cut the mean value d_R is %5 and the mean square f̃ is %6 (in scene units; the patch is 10 units across); the directivity factor D_R of the ring is %7.</source>
        <translation>Powierzchnia ma grzbiety o amplitudzie A = %1; grzbiety rozbite na kopce B = %2; garby o amplitudzie C = %3. Przekrój stoi pod azymutem %4°. Wzdłuż przekroju wartość średnia d_R wynosi %5; średni kwadrat f̃ wynosi %6 (w jednostkach sceny; płat ma 10 jednostek szerokości); współczynnik kierunkowości D_R pierścienia wynosi %7.</translation>
    </message>
    <message>
        <source>A surface of blobs with the shape a = %1, b = %2, c = %3. The sun stands %4° from the zenith at an azimuth of %5°; the surface is seen from %6° off the zenith at an azimuth of %7°.</source>
        <translation>Powierzchnia z kulek o kształcie a = %1; b = %2; c = %3. Słońce stoi %4° od zenitu pod azymutem %5°; powierzchnię widać z %6° od zenitu pod azymutem %7°.</translation>
    </message>
    <message>
        <source>example measurement %1</source>
        <translation>przykładowego pomiaru %1</translation>
    </message>
    <message>
        <source>the measurement %1</source>
        <translation>pomiaru %1</translation>
    </message>
    <message>
        <source>a spherical plot</source>
        <translation>wykres sferyczny</translation>
    </message>
    <message>
        <source>a plot over the sky&apos;s grid</source>
        <translation>wykres na siatce nieba</translation>
    </message>
    <message>
        <source>The sky radiance of %1 (measurement %2) in the %3 nm channel, drawn as %4</source>
        <translation>Radiancja nieba z %1 (pomiar %2) w kanale %3 nm, narysowana jako %4</translation>
    </message>
    <message>
        <source> with %1 isolines from %2 to %3 %4.</source>
        <translation> z %1 izoliniami od %2 do %3 %4.</translation>
    </message>
    <message>
        <source>, in %1.</source>
        <translation>, w %1.</translation>
    </message>
    <message>
        <source>Data set %1</source>
        <translation>Zbiór danych %1</translation>
    </message>
    <message>
        <source>: the light falls from %1° off the zenith at an azimuth of %2°; the plot shows the relative reflectance (1 towards the zenith).</source>
        <translation>: światło pada z %1° od zenitu pod azymutem %2°; wykres pokazuje względny współczynnik odbicia (1 w stronę zenitu).</translation>
    </message>
    <message>
        <source>The picture of %1 could not be drawn</source>
        <translation>Nie udało się narysować obrazu narzędzia %1</translation>
    </message>
    <message>
        <source>Name: ______________________    Date: ____________</source>
        <translation>Imię i nazwisko: ______________________    Data: ____________</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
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
        <translation>Oren-Nayar, postać jakościowa</translation>
    </message>
    <message>
        <source>Phong, normalised</source>
        <translation>Phong, znormalizowany</translation>
    </message>
    <message>
        <source>Blinn-Phong, normalised</source>
        <translation>Blinn-Phong, znormalizowany</translation>
    </message>
    <message>
        <source>Ward, isotropic</source>
        <translation>Ward, izotropowy</translation>
    </message>
    <message>
        <source>Cook-Torrance, Beckmann facets</source>
        <translation>Cook-Torrance, mikrościanki Beckmanna</translation>
    </message>
    <message>
        <source>Cook-Torrance, GGX facets</source>
        <translation>Cook-Torrance, mikrościanki GGX</translation>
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
        <translation>grzbiety, amplituda A</translation>
    </message>
    <message>
        <source>ridges broken into mounds, B</source>
        <translation>grzbiety rozbite na pagórki, B</translation>
    </message>
    <message>
        <source>bumps, amplitude C</source>
        <translation>wybrzuszenia, amplituda C</translation>
    </message>
    <message>
        <source>azimuth of the cut, degrees</source>
        <translation>azymut przekroju, w stopniach</translation>
    </message>
    <message>
        <source>the surface opened along the cut (Space)</source>
        <translation>powierzchnia rozsunięta wzdłuż przekroju (spacja)</translation>
    </message>
    <message>
        <source>the cut turning by itself (right button)</source>
        <translation>przekrój obracający się samoczynnie (prawy przycisk)</translation>
    </message>
    <message>
        <source>tilt of the view, degrees</source>
        <translation>pochylenie widoku, w stopniach</translation>
    </message>
    <message>
        <source>turn of the view about the vertical, degrees</source>
        <translation>obrót widoku wokół pionu, w stopniach</translation>
    </message>
    <message>
        <source>camera distance (the wheel)</source>
        <translation>odległość kamery (kółko myszy)</translation>
    </message>
    <message>
        <source>the cut plane shown (key 1)</source>
        <translation>widoczna płaszczyzna przekroju (klawisz 1)</translation>
    </message>
    <message>
        <source>the band of recorded roughness (key D)</source>
        <translation>pas zapisanej chropowatości (klawisz D)</translation>
    </message>
    <message>
        <source>the hump&apos;s height, a</source>
        <translation>wysokość garbu, a</translation>
    </message>
    <message>
        <source>how far the hump falls off across, b</source>
        <translation>jak szybko garb opada w poprzek, b</translation>
    </message>
    <message>
        <source>roughness, c</source>
        <translation>chropowatość, c</translation>
    </message>
    <message>
        <source>the sun&apos;s zenith angle, degrees</source>
        <translation>kąt zenitalny Słońca, w stopniach</translation>
    </message>
    <message>
        <source>the sun&apos;s horizontal angle, degrees</source>
        <translation>kąt poziomy Słońca, w stopniach</translation>
    </message>
    <message>
        <source>the viewer&apos;s zenith angle, degrees</source>
        <translation>kąt zenitalny obserwatora, w stopniach</translation>
    </message>
    <message>
        <source>the viewer&apos;s horizontal angle, degrees</source>
        <translation>kąt poziomy obserwatora, w stopniach</translation>
    </message>
    <message>
        <source>the settings written on the picture</source>
        <translation>ustawienia wypisane na obrazie</translation>
    </message>
    <message>
        <source>example measurement, as listed</source>
        <translation>przykładowy pomiar, według listy</translation>
    </message>
    <message>
        <source>a measurement file instead of an example</source>
        <translation>plik pomiaru zamiast przykładu</translation>
    </message>
    <message>
        <source>plot type</source>
        <translation>typ wykresu</translation>
    </message>
    <message>
        <source>channel, nm</source>
        <translation>kanał, nm</translation>
    </message>
    <message>
        <source>first or second measurement</source>
        <translation>pierwszy lub drugi pomiar</translation>
    </message>
    <message>
        <source>number of isolines</source>
        <translation>liczba izolinii</translation>
    </message>
    <message>
        <source>the isolines&apos; upper bound</source>
        <translation>górna granica izolinii</translation>
    </message>
    <message>
        <source>the isolines&apos; lower bound</source>
        <translation>dolna granica izolinii</translation>
    </message>
    <message>
        <source>fit the height to the data</source>
        <translation>dopasowanie wysokości do danych</translation>
    </message>
    <message>
        <source>horizontal rotation, degrees</source>
        <translation>obrót poziomy, w stopniach</translation>
    </message>
    <message>
        <source>vertical rotation, degrees</source>
        <translation>obrót pionowy, w stopniach</translation>
    </message>
    <message>
        <source>a data-set folder (the program&apos;s example folder)</source>
        <translation>folder zbioru danych (folder przykładu programu)</translation>
    </message>
    <message>
        <source>which data set, as Space switches them</source>
        <translation>który zbiór danych, jak przełącza je spacja</translation>
    </message>
    <message>
        <source>the illumination&apos;s zenith, degrees</source>
        <translation>kąt zenitalny oświetlenia, w stopniach</translation>
    </message>
    <message>
        <source>the illumination&apos;s azimuth, degrees</source>
        <translation>azymut oświetlenia, w stopniach</translation>
    </message>
    <message>
        <source>the view spinning (right button)</source>
        <translation>obracający się widok (prawy przycisk)</translation>
    </message>
    <message>
        <source>turn of the view, degrees</source>
        <translation>obrót widoku, w stopniach</translation>
    </message>
    <message>
        <source>the diffuse albedo rho</source>
        <translation>albedo rozproszenia rho</translation>
    </message>
    <message>
        <source>the facets&apos; albedo rho</source>
        <translation>albedo mikrościanek rho</translation>
    </message>
    <message>
        <source>the standard deviation of the facets&apos; slope angle, degrees</source>
        <translation>odchylenie standardowe kąta nachylenia mikrościanek, stopnie</translation>
    </message>
    <message>
        <source>the diffuse albedo kd</source>
        <translation>albedo rozproszenia kd</translation>
    </message>
    <message>
        <source>the lobe&apos;s albedo ks for light along the normal</source>
        <translation>albedo płata ks dla światła wzdłuż normalnej</translation>
    </message>
    <message>
        <source>the lobe&apos;s exponent m (larger: narrower)</source>
        <translation>wykładnik płata m (większy: węższy płat)</translation>
    </message>
    <message>
        <source>the diffuse albedo rho_d</source>
        <translation>albedo rozproszenia rho_d</translation>
    </message>
    <message>
        <source>the lobe&apos;s weight rho_s</source>
        <translation>waga płata rho_s</translation>
    </message>
    <message>
        <source>the lobe&apos;s width alpha, an RMS slope</source>
        <translation>szerokość płata alfa, średniokwadratowe nachylenie</translation>
    </message>
    <message>
        <source>the facets&apos; reflectance F0 at normal incidence</source>
        <translation>współczynnik odbicia mikrościanek F0 przy padaniu prostopadłym</translation>
    </message>
    <message>
        <source>the facets&apos; RMS slope m</source>
        <translation>średniokwadratowe nachylenie mikrościanek m</translation>
    </message>
    <message>
        <source>the GGX roughness alpha</source>
        <translation>chropowatość GGX alfa</translation>
    </message>
    <message>
        <source>the albedo rho</source>
        <translation>albedo rho</translation>
    </message>
    <message>
        <source>Minnaert&apos;s exponent k (1: Lambert, below 1: brighter at grazing angles)</source>
        <translation>wykładnik Minnaerta k (1: Lambert, poniżej 1: jaśniej przy kątach ślizgowych)</translation>
    </message>
    <message>
        <source>what the ring records: the mean square f, or Ra, Rq, Rz, RDq</source>
        <translation>co zapisuje pierścień: średni kwadrat f albo Ra, Rq, Rz, RDq</translation>
    </message>
</context>
</TS>
